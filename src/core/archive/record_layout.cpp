/*
 * Looks up fields by control name and reads or writes a Record's bytes through the layout's
 * offsets and capacities. Every text access ends in fixed_field. Flags are text fields holding one
 * of two stored forms. A Record keeps only a pointer to its layout, so the layout must outlive
 * every Record built on it.
 */
#include "record_layout.h"

#include <cstring>
#include <stdexcept>

#include "fixed_field.h"

// Linear search in record order; if two fields share a name, the first one is returned.
int RecordLayout::indexOf(QStringView name) const
{
    for (int i = 0; i < int(fields_.size()); ++i)
        if (name == QLatin1StringView(fields_[i].name)) return i;
    return -1;
}

// Zeroed bytes put a zero length byte in each field, so every text loads as empty.
Record::Record(const RecordLayout& layout) : layout_(&layout), bytes_(layout.size(), 0) {}

// Copies exactly layout.size() bytes, so the caller must supply at least that many.
Record::Record(const RecordLayout& layout, const char* bytes)
    : layout_(&layout), bytes_(bytes, bytes + layout.size())
{
}

int Record::requireIndex(QStringView name) const
{
    const int index = layout_->indexOf(name);
    // An unknown name is treated as a programming error, not a data error, so it throws
    // logic_error rather than ArchiveError.
    if (index < 0) throw std::logic_error("no such field: " + name.toString().toStdString());
    return index;
}

QString Record::text(int index) const
{
    return fixed_field::load(bytes_.data() + layout_->offset(index), layout_->field(index).capacity);
}

QString Record::text(QStringView name) const { return text(requireIndex(name)); }

void Record::setText(int index, const QString& value)
{
    fixed_field::store(bytes_.data() + layout_->offset(index), layout_->field(index).capacity, value);
}

void Record::setText(QStringView name, const QString& value) { setText(requireIndex(name), value); }

std::optional<bool> Record::flag(QStringView name) const
{
    // The text comes back trimmed, so padding around the stored form still matches.
    const QString value = text(name);
    if (value == flag_text::yes) return true;
    if (value == flag_text::no) return false;
    return std::nullopt;
}

// Goes through setText, so the flag is trimmed, encoded and zero-padded like any text.
void Record::setFlag(QStringView name, bool on) { setText(name, on ? flag_text::yes : flag_text::no); }
