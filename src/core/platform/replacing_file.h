#pragma once

#include <QByteArray>
#include <QString>

// Writes a file whole, or not at all: the bytes go to a temporary file beside it, every write is
// checked, the temporary file is synced to disk and closed, and only then does it take the old
// file's place in one rename. Any failure removes the temporary file and leaves the old file
// byte for byte as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(const QString& path);
    ~ReplacingFile();  // an uncommitted file is discarded
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file. False when it cannot be created.
    bool open();
    // Adds bytes; they reach the temporary file in large blocks. False once anything failed.
    bool write(const char* bytes, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Writes what is left, syncs, closes and puts the new file in place. False on any failure.
    bool commit();

    // The whole job for bytes already at hand.
    static bool replace(const QString& path, const QByteArray& bytes);

private:
    bool drain(bool last);
    void discard();

    QString target_;
    QString temporary_;
    QByteArray buffer_;
    int fd_ = -1;
    bool failed_ = false;
};
