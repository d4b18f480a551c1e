/*
 * Draws the key-tip labels over a host widget and keeps those on screen in badges, which Hide
 * empties and Shown reads; Show calls Hide first, so the vector holds one set at a time.
 */
#include "app/ribbon/key_tip_badges.h"

#include <algorithm>

#include <QLabel>
#include <QStringList>
#include <QWidget>

namespace tessel {

void CKeyTipBadges::Show(const std::vector<tagKeyTip>& tips) {
    Hide();
    for (const tagKeyTip& tip : tips) {
        auto* badge = new QLabel(tip.letters, host);
        badge->setObjectName(QStringLiteral("ribbonKeyTip"));
        // Dark letters on the pale yellow of a tooltip, whatever the look.
        badge->setStyleSheet(QStringLiteral("background: #ffffe1; color: black;"
                                            " border: 1px solid #767676; padding: 0px 3px;"));
        badge->adjustSize();
        // The badge straddles the bottom edge of the place, half above that line and half below.
        QPoint at(tip.place.center().x() - badge->width() / 2,
                  tip.place.bottom() - badge->height() / 2);
        // The inner max gives a badge larger than the host a bound of 0, as std::clamp needs low
        // <= high.
        at.setX(std::clamp(at.x(), 0, std::max(0, host->width() - badge->width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, host->height() - badge->height())));
        badge->move(at);
        badge->show();
        badge->raise();
        badges.push_back(badge);
    }
}

void CKeyTipBadges::Hide() {
    for (QLabel* badge : badges) badge->deleteLater();
    badges.clear();
}

QStringList CKeyTipBadges::Shown() const {
    QStringList letters;
    for (const QLabel* badge : badges) letters << badge->text();
    return letters;
}

}  // namespace tessel
