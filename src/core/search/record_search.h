#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "archive/record_layout.h"
#include "list_lines.h"
#include "search_member.h"

// The search of a search window (Cerca): every filled filter must occur, lower-cased, in the
// lower-cased field it searches. Matching works on the stored bytes of each record: only the
// fields that a filter searches are looked at, and a line is built only for a matching record.
namespace search {

// The filters as typed, compiled for one search.
class FilterSet {
public:
    // `typed` holds the texts of the member's filter fields in their order; missing ones are empty.
    // Throws std::logic_error when the member names a field its layout does not have.
    FilterSet(const SearchMember& member, const QStringList& typed);

    // How many filters are filled: their text, trimmed, is not empty.
    int filledCount() const { return int(filled_.size()); }

    // Whether every filled filter occurs in its field of the record. With no filter filled, every
    // record matches. A filter is taken as typed, not trimmed; only the letters A to Z are
    // lower-cased, in the filter and in the field.
    bool matches(const char* record) const;
    // Asks the processor to start fetching the bytes that matches() will read.
    void prefetch(const char* record) const;

private:
    struct Filter {
        int offset;
        int capacity;
        std::string needle;  // Windows-1252 bytes, lower-cased
        bool impossible;     // holds a character no stored text can hold
    };
    std::vector<Filter> filled_;
};

// Builds the result lines of a member from stored records.
class LineBuilder {
public:
    // Throws std::logic_error when the member names a field its layout does not have.
    explicit LineBuilder(const SearchMember& member);

    void appendLine(const char* record, int position, ListLines& out) const;
    QString line(const char* record) const;
    // Copies the bytes of the fields a line shows, at their places in the record; nothing else.
    void copyShownFields(const char* from, char* to) const;
    QString line(const Record& record) const { return line(record.data()); }
    // About how long a line is, to reserve room for many.
    qsizetype usualLength() const;

private:
    struct Field {
        int offset;
        int capacity;
    };
    struct Part {
        QString text;
        std::vector<Field> fields;
        int width;
    };
    void write(const char* record, QString& out) const;

    std::vector<Part> parts_;
};

// Runs the search over the archive at `archivePath` (opened, or created empty, as every window
// opens an archive): the lines of the matching records in file order, each with its record's
// position. The records are split into `ranges` consecutive ranges searched at once on threads of
// their own (0: as many as the machine's cores allow) and the lines joined in file order, so the
// result is the one of a single scan. Throws ArchiveError when the archive cannot be reached.
ListLines run(const QString& archivePath, const SearchMember& member, const QStringList& typed, int ranges = 0);

// The text a picker gives the target control: the source fields trimmed and joined with one
// blank; appended after the target's trimmed text and ", " when the copy appends and the target
// is not blank.
QString copiedValue(const FieldCopy& copy, const Record& source, const QString& currentTarget);

}  // namespace search
