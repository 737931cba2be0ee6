#pragma once

#include <QFile>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "record_layout.h"

// The message every window shows when an archive cannot be reached.
extern const QString kArchiveAccessMessage;

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A headerless file of fixed-size records addressed by 1-based position. An Archive object is
// one open handle: build it at the start of a user action and let it go at the end, so no file
// stays open between actions. Every failure throws ArchiveError.
//
// Several workstations may share the folder: append and overwrite hold an exclusive lock file
// beside the archive ("<name>.lck") and flush the record to disk before returning.
class Archive {
public:
    // Opens the file, creating it empty when it does not exist. Never truncates.
    Archive(const QString& path, int recordSize);
    // The archive of that name in the program's folder.
    static Archive inProgramFolder(const QString& fileName, int recordSize);

    Archive(Archive&&) = default;
    Archive& operator=(Archive&&) = delete;

    int recordSize() const { return recordSize_; }
    // Whole records only: a trailing partial record is not counted.
    int count() const;

    std::vector<char> read(int position);
    Record read(const RecordLayout& layout, int position);
    void overwrite(int position, const char* bytes);
    void overwrite(int position, const Record& record) { overwrite(position, record.data()); }
    // Returns the new record's position, the record count taken under the lock plus one.
    int append(const char* bytes);
    int append(const Record& record) { return append(record.data()); }

    // Calls visit(position, bytes) for every record in file order; visit returns false to stop.
    void scan(const std::function<bool(int position, const char* bytes)>& visit);

private:
    void seekRecord(int index);
    void writeDurably(const char* bytes);

    QString path_;
    int recordSize_;
    std::unique_ptr<QFile> file_;
};
