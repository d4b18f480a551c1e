// The key tips shown on the ribbon while the keyboard drives it: a small label with the letters
// to type below each element that has them.
#pragma once

#include <vector>

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace tessel {

struct tagKeyTip {
    // Where the element is, in the host's pixels.
    QRect place;
    QString letters;
};

class CKeyTipBadges {
public:
    // The badges are children of host, drawn over everything else in it.
    explicit CKeyTipBadges(QWidget* host) : host(host) {}

    // Replaces the badges shown with one per tip, each below the middle of its place.
    void Show(const std::vector<tagKeyTip>& tips);
    void Hide();
    // The letters of the badges shown, in the order given.
    QStringList Shown() const;

private:
    QWidget* host;
    std::vector<QLabel*> badges;
};

}  // namespace tessel
