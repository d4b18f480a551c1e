#include "platform/ini_text.h"

#include <QStringDecoder>

#include <algorithm>

namespace tessel {
namespace {

// No line of ours comes near this; a longer one is damage, not a setting.
constexpr qsizetype kMaxLineBytes = 64 * 1024;

// Pairs of an escape's letter and the character it stands for. Any other character after a
// backslash stands for itself.
constexpr char kNamedEscapes[] = "a\ab\bf\fn\nr\rt\tv\v\"\"\\\\";

// The index of the pair whose letter (side 0) or character (side 1) is c; -1 for none.
int NamedEscape(char16_t c, int side) {
    for (int n = 0; kNamedEscapes[n]; n += 2) {
        if (c == char16_t(kNamedEscapes[n + side])) return n;
    }
    return -1;
}

bool IsHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A line is text when it is UTF-8 without NUL or other control characters (tabs aside).
bool ToText(QByteArrayView line, QString* text) {
    if (line.size() > kMaxLineBytes) return false;
    for (const char c : line) {
        if ((unsigned char)c < 0x20 && c != '\t') return false;
        if (c == '\x7f') return false;
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    *text = utf8.decode(line);
    return !utf8.hasError();
}

// Key components are written with '/' as '\' and every character but letters, digits, '_', '-'
// and '.' as %XX, or %UXXXX beyond Latin-1. Empty components are no part of a key.
QString UnescapedKey(QStringView key) {
    QString result;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        if (c == u'\\') {
            result += u'/';
            continue;
        }
        const bool wide = c == u'%' && i + 1 < key.size() && key[i + 1] == u'U';
        const qsizetype digits = wide ? 4 : 2;
        const qsizetype first = i + (wide ? 2 : 1);
        bool ok = c == u'%' && first + digits <= key.size();
        const ushort code = ok ? key.mid(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            result += c;
            continue;
        }
        result += QChar(code);
        i = first + digits - 1;
    }
    if (!result.startsWith(u'/') && !result.endsWith(u'/') && !result.contains(QLatin1String("//")))
        return result;
    return result.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

bool IsPlainKeyCharacter(char16_t u) {
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'_' || u == u'-' || u == u'.';
}

void EscapeKey(QStringView key, QString* out) {
    static const char kHex[] = "0123456789ABCDEF";
    // Our own keys are plain throughout: taken whole.
    if (std::all_of(key.begin(), key.end(),
                    [](QChar c) { return IsPlainKeyCharacter(c.unicode()); })) {
        *out += key;
        return;
    }
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == u'/') {
            *out += '\\';
        } else if (IsPlainKeyCharacter(u)) {
            *out += c;
        } else if (u <= 0xff) {
            *out += '%';
            *out += QLatin1Char(kHex[u >> 4]);
            *out += QLatin1Char(kHex[u & 0xf]);
        } else {
            *out += QLatin1String("%U");
            for (int shift = 12; shift >= 0; shift -= 4)
                *out += QLatin1Char(kHex[(u >> shift) & 0xf]);
        }
    }
}

// A value: quotes group, backslash escapes as in C, an unquoted comma makes a list, and
// unquoted spaces at the ends are no part of it.
tagIniValue UnescapedValue(QStringView raw) {
    tagIniValue value;
    QString& text = value.text;
    bool quoted = false;
    qsizetype keptEnd = 0;  // text beyond this is unquoted trailing space
    for (qsizetype i = 0; i < raw.size();) {
        const QChar c = raw[i++];
        if (c == u'"') {
            quoted = !quoted;
            keptEnd = text.size();
            continue;
        }
        if (c == u',' && !quoted) {
            value.plain = false;
            break;
        }
        if (c == u'\\' && i < raw.size()) {
            const QChar e = raw[i++];
            const int named = NamedEscape(e.unicode(), 0);
            if (named >= 0) {
                text += QLatin1Char(kNamedEscapes[named + 1]);
            } else if (e == u'x' || (e >= u'0' && e <= u'7')) {
                // Hex and octal escapes take every digit that follows: the writer escapes a digit
                // after them for that reason.
                const bool hex = e == u'x';
                uint code = hex ? 0 : uint(e.unicode() - u'0');
                while (i < raw.size() &&
                       (hex ? IsHexDigit(raw[i]) : (raw[i] >= u'0' && raw[i] <= u'7'))) {
                    code = qMin(code * (hex ? 16 : 8) + uint(QString(raw[i]).toUInt(nullptr, 16)),
                                0xffffu);
                    ++i;
                }
                text += QChar(char16_t(code));
            } else {
                text += e;
            }
            keptEnd = text.size();
            continue;
        }
        text += c;
        if (quoted || (c != u' ' && c != u'\t')) keptEnd = text.size();
    }
    if (!value.plain) {
        value.text = raw.toString();
        return value;
    }
    text.truncate(keptEnd);
    if (text.startsWith(QLatin1String("@@"))) {
        text.remove(0, 1);
    } else if (text.startsWith(u'@') && text.endsWith(u')') && text.contains(u'(')) {
        // @Variant(...), @ByteArray(...) and their kind.
        value.plain = false;
        value.text = raw.toString();
    }
    return value;
}

void EscapeValue(const tagIniValue& value, QString* out) {
    if (!value.plain) {
        *out += value.text;
        return;
    }
    // Quoted always: spaces at the ends, commas, ';' and '=' then need no thought.
    *out += u'"';
    if (value.text.startsWith(u'@')) *out += u'@';
    // Most values hold no control character, quote or backslash: taken whole.
    if (std::none_of(value.text.begin(), value.text.end(), [](QChar c) {
            const char16_t u = c.unicode();
            return u < 0x20 || u == 0x7f || u == u'"' || u == u'\\';
        })) {
        *out += value.text;
        *out += u'"';
        return;
    }
    bool afterNumericEscape = false;
    for (const QChar c : value.text) {
        const char16_t u = c.unicode();
        if (afterNumericEscape && IsHexDigit(c)) {
            *out += QLatin1String("\\x") + QString::number(uint(u), 16);
            continue;
        }
        afterNumericEscape = false;
        const int named = u < 0x80 ? NamedEscape(u, 1) : -1;
        if (named >= 0) {
            *out += u'\\';
            *out += QLatin1Char(kNamedEscapes[named]);
        } else if (u < 0x20 || u == 0x7f) {
            *out += QLatin1String("\\x") + QString::number(uint(u), 16);
            afterNumericEscape = true;
        } else {
            *out += c;
        }
    }
    *out += u'"';
}

// The section's prefix for its keys; "General" holds the keys without one.
QString SectionPrefix(QStringView header) {
    if (header.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) return QString();
    const QString name = UnescapedKey(header);
    return name.isEmpty() ? QString() : name + u'/';
}

}  // namespace

tagIniRead ParseIniText(QByteArrayView text) {
    tagIniRead read;
    QString prefix;
    // False after a damaged section line: the keys below it belong to no section that is known.
    bool sectionKnown = true;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0) end = text.size();
        QByteArrayView line = text.sliced(start, end - start);
        start = end + 1;
        if (line.endsWith('\r')) line.chop(1);
        QString decoded;
        const bool isText = ToText(line, &decoded);
        const QStringView trimmed = QStringView(decoded).trimmed();
        if (isText && (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#')))
            continue;
        if (line.trimmed().startsWith('[')) {
            sectionKnown = isText && trimmed.endsWith(u']') && trimmed.size() > 2;
            if (!sectionKnown) ++read.unreadableLines;
            prefix = sectionKnown ? SectionPrefix(trimmed.sliced(1, trimmed.size() - 2).trimmed())
                                  : QString();
            continue;
        }
        const qsizetype equals = isText ? trimmed.indexOf(u'=') : line.indexOf('=');
        QString key;
        if (equals > 0) {
            QString head;
            if (isText || ToText(line.first(equals), &head))
                key = UnescapedKey((isText ? trimmed.first(equals) : QStringView(head)).trimmed());
        }
        if (!isText || !sectionKnown || key.isEmpty()) {
            if (key.isEmpty())
                ++read.unreadableLines;
            else
                read.lostKeys << prefix + key;
            continue;
        }
        read.entries[prefix + key] = UnescapedValue(trimmed.sliced(equals + 1).trimmed());
    }
    return read;
}

QByteArray FormatIniText(const IniEntries& entries) {
    QString out;
    out.reserve(qsizetype(entries.size()) * 64);
    QStringView section;
    bool first = true;
    for (const auto& [key, value] : entries) {
        const qsizetype slash = key.indexOf(u'/');
        const QStringView keySection =
            slash < 0 ? QStringView(u"General") : QStringView(key).first(slash);
        if (first || keySection != section) {
            if (!first) out += u'\n';
            out += u'[';
            if (slash < 0) {
                out += keySection;
            } else if (keySection.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
                // Kept apart from the section of the keys without one.
                out += QLatin1String("%67");
                out += keySection.sliced(1);
            } else {
                EscapeKey(keySection, &out);
            }
            out += QLatin1String("]\n");
            section = keySection;
            first = false;
        }
        EscapeKey(slash < 0 ? QStringView(key) : QStringView(key).sliced(slash + 1), &out);
        out += u'=';
        EscapeValue(value, &out);
        out += u'\n';
    }
    return out.toUtf8();
}

}  // namespace tessel
