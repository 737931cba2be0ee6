#include "ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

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

// The file's lines; an absent file has none. Returns false if it exists but cannot be read.
bool readLines(const QString& path, QStringList* lines)
{
    QFile file(path);
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString content = cp1252::decode(file.readAll());
    *lines = content.split(u'\n');
    for (QString& l : *lines)
        if (l.endsWith(u'\r')) l.chop(1);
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

    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = cp1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    if (file.write(bytes) != bytes.size()) return false;
    return file.commit();
}
