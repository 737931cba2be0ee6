#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

// How a register's controls map onto its fixed-size record: the fields in record order, each
// a fixed text field of its capacity. Offsets and the record size are derived from this list.

enum class FieldKind {
    Text,    // a text field (or a combo box whose text is stored)
    Flag,    // a check box stored as "Sì" / "No" (capacity 2)
    Hidden,  // a hidden label (attachments)
};

struct FieldDef {
    const char* name;  // the control's objectName
    int capacity;
    FieldKind kind = FieldKind::Text;
    const char* label = "";  // the caption shown above the field on the card
};

template <std::size_t N>
constexpr int recordSize(const std::array<FieldDef, N>& fields)
{
    int size = 0;
    for (const FieldDef& f : fields) size += f.capacity + 1;
    return size;
}

// The six attachment fields that close the layouts of the cards that have them.
#define ROTAMIA_ATTACHMENT_FIELDS                                                               \
    FieldDef{"lblFile01", 250, FieldKind::Hidden}, FieldDef{"lblFile02", 250, FieldKind::Hidden}, \
        FieldDef{"lblFile03", 250, FieldKind::Hidden}, FieldDef{"lblDesc01", 250, FieldKind::Hidden}, \
        FieldDef{"lblDesc02", 250, FieldKind::Hidden}, FieldDef{"lblDesc03", 250, FieldKind::Hidden}

class RecordLayout {
public:
    template <std::size_t N>
    explicit RecordLayout(const std::array<FieldDef, N>& fields) : fields_(fields.data(), N)
    {
        int offset = 0;
        for (const FieldDef& f : fields_) {
            offsets_.push_back(offset);
            offset += f.capacity + 1;
        }
        size_ = offset;
    }

    std::span<const FieldDef> fields() const { return fields_; }
    int fieldCount() const { return int(fields_.size()); }
    const FieldDef& field(int index) const { return fields_[index]; }
    int offset(int index) const { return offsets_[index]; }
    int size() const { return size_; }
    // The index of the field of that control name, or -1.
    int indexOf(QStringView name) const;

private:
    std::span<const FieldDef> fields_;
    std::vector<int> offsets_;
    int size_ = 0;
};

// One record's bytes, read and written field by field.
class Record {
public:
    explicit Record(const RecordLayout& layout);  // all zero: every text empty
    Record(const RecordLayout& layout, const char* bytes);

    const RecordLayout& layout() const { return *layout_; }
    const std::vector<char>& bytes() const { return bytes_; }
    const char* data() const { return bytes_.data(); }

    QString text(int index) const;
    QString text(QStringView name) const;
    void setText(int index, const QString& value);
    void setText(QStringView name, const QString& value);

    // A flag: true for "Sì", false for "No", nothing for any other content.
    std::optional<bool> flag(QStringView name) const;
    void setFlag(QStringView name, bool on);

private:
    int requireIndex(QStringView name) const;

    const RecordLayout* layout_;
    std::vector<char> bytes_;
};

// The stored forms of a flag.
namespace flag_text {
inline const QString yes = QStringLiteral("S\u00ec");
inline const QString no = QStringLiteral("No");
}  // namespace flag_text
