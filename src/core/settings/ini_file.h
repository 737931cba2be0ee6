#pragma once

#include <QString>

// A small settings file of the Windows INI kind ("[Section]" lines and "Key=Value" lines),
// stored in Windows-1252 with section and key names exactly as written. Names are matched
// without regard to letter case, as the Windows functions do.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    // The value, trimmed, or `fallback` when the file, the section or the key is missing.
    // Returns false in `ok` (when given) if the file exists but cannot be read as such a file
    // (for instance saved by an editor as UTF-16).
    QString read(const QString& section, const QString& key, const QString& fallback = {},
                 bool* ok = nullptr) const;

    // Writes the value, creating the file and the section on first write. The file is
    // replaced whole and atomically, so a failed write leaves the old file as it was.
    bool write(const QString& section, const QString& key, const QString& value) const;

private:
    QString path_;
};
