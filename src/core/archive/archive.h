#pragma once

#include <QString>
#include <functional>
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
// Several workstations may share the folder. Appends and overwrites hold an exclusive lock on the
// archive file itself and sync the record to disk before returning; reads hold a shared lock on
// the records they read, so they see each record whole, before or after a write, never a mix.
// The system drops a lock when its holder ends, however it ends. A lock still held by another
// workstation after a short wait fails the operation.
//
// The file may shrink, grow or fail under a reader (another workstation copies an older archive
// over it): reads see what the file holds when they read it, and never crash.
class Archive {
public:
    // Opens the file, creating it empty when it does not exist. Never truncates.
    Archive(const QString& path, int recordSize);
    // The archive of that name in the program's folder.
    static Archive inProgramFolder(const QString& fileName, int recordSize);
    ~Archive();

    Archive(Archive&& other) noexcept;
    Archive& operator=(Archive&&) = delete;

    int recordSize() const { return recordSize_; }
    // Whole records only: a trailing partial record is not counted. An archive holding more
    // records than a position can number is reported as an error.
    int count() const;

    std::vector<char> read(int position);
    Record read(const RecordLayout& layout, int position);
    void overwrite(int position, const char* bytes);
    void overwrite(int position, const Record& record) { overwrite(position, record.data()); }
    // Overwrites the record only while it still holds `expected` (the bytes read when the card
    // was loaded); returns false, writing nothing, when another workstation changed it meanwhile.
    bool overwriteIfUnchanged(int position, const char* expected, const char* bytes);
    // Returns the new record's position, the record count taken under the lock plus one.
    int append(const char* bytes);
    int append(const Record& record) { return append(record.data()); }

    // Reads up to `records` records from position `first` into `buffer`, each one whole. Returns
    // how many it read: fewer when the file ends sooner, as it does when it shrinks under the
    // reader.
    int readRecords(int first, int records, char* buffer);

    // Calls visit(position, bytes) for every record in file order; visit returns false to stop.
    // A file that shrinks meanwhile ends the scan at its new end.
    void scan(const std::function<bool(int position, const char* bytes)>& visit);

private:
    class RangeLock;
    void readWhole(int position, char* buffer);
    void writeDurably(int index, const char* bytes);

    QString path_;
    int recordSize_;
    int fd_ = -1;
};
