#include "ini_file.h"

#include <QFile>
#include <QStringList>

#include "platform/replacing_file.h"
#include "text/cp1252.h"
#include "text/text_rules.h"

namespace {

bool isSectionLine(const QString& line, QString* name)
{
    const QString t = text::trimmed(line);
    if (!t.startsWith(u'[')) return false;
    const qsizetype close = t.indexOf(u']');
    if (close < 0) return false;
    *name = text::trimmed(t.mid(1, close - 1));
    return true;
}

bool keyOf(const QString& line, QString* key, QString* value)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return false;
    *key = text::trimmed(line.left(eq));
    if (value) *value = text::trimmed(line.mid(eq + 1));
    return true;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The file's lines; an absent file has none. Returns false if it exists but cannot be read, or
// is not a text of this kind: UTF-16 (as some editors save), or anything holding a NUL byte. A
// file an editor saved as UTF-8 with a byte-order mark is read as UTF-8. Lines may end in CR LF,
// LF or CR alone.
bool readLines(const QString& path, QStringList* lines)
{
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.contains('\0')) return false;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return false;
    QString content = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : cp1252::decode(bytes);
    content.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    content.replace(u'\r', u'\n');
    *lines = content.split(u'\n');
    if (!lines->isEmpty() && lines->last().isEmpty()) lines->removeLast();
    return true;
}

}  // namespace

QString IniFile::read(const QString& section, const QString& key, const QString& fallback, bool* ok) const
{
    QStringList lines;
    const bool readable = readLines(path_, &lines);
    if (ok) *ok = readable;
    bool inSection = false;
    for (const QString& line : lines) {
        QString name, k, v;
        if (isSectionLine(line, &name)) {
            inSection = sameName(name, section);
        } else if (inSection && keyOf(line, &k, &v) && sameName(k, key)) {
            return v;
        }
    }
    return fallback;
}

bool IniFile::write(const QString& section, const QString& key, const QString& value) const
{
    QStringList lines;
    if (!readLines(path_, &lines)) return false;

    const QString entry = key + u'=' + value;
    qsizetype sectionAt = -1;
    qsizetype insertAt = -1;
    bool done = false;
    for (qsizetype i = 0; i < lines.size() && !done; ++i) {
        QString name, k;
        if (isSectionLine(lines[i], &name)) {
            if (sectionAt >= 0) break;  // end of our section
            if (sameName(name, section)) {
                sectionAt = i;
                insertAt = i + 1;
            }
        } else if (sectionAt >= 0) {
            if (keyOf(lines[i], &k, nullptr) && sameName(k, key)) {
                lines[i] = entry;
                done = true;
            } else if (!text::trimmed(lines[i]).isEmpty()) {
                insertAt = i + 1;
            }
        }
    }
    if (!done) {
        if (sectionAt >= 0) {
            lines.insert(insertAt, entry);
        } else {
            lines << u'[' + section + u']' << entry;
        }
    }

    return ReplacingFile::replace(path_, cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}
