#include "spreadsheet.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/replacing_file.h"
#include "text/cp1252.h"

namespace spreadsheet {
namespace {

const QString kDq = QStringLiteral("\"");

// The pieces handed to the sink: large enough that writing costs what copying the bytes costs.
constexpr size_t kPieceSize = size_t(1) << 20;
// How often progress is told, in rows.
constexpr int kProgressEvery = 4096;

QString head(const QString& sheetName, const QList<Heading>& headings)
{
    QString s;
    s += QStringLiteral("<html xmlns:o=") + kDq + QStringLiteral("urn:schemas-microsoft-com:office:office") + kDq +
         QStringLiteral(" xmlns:x=") + kDq + QStringLiteral("urn:schemas-microsoft-com:office:excel") + kDq +
         QStringLiteral(" xmlns=") + kDq + QStringLiteral("http://www.w3.org/TR/REC-html40") + kDq +
         QStringLiteral(">");
    s += QStringLiteral("<head>");
    s += QStringLiteral("<meta http-equiv=") + kDq + QStringLiteral("Content-Type") + kDq + QStringLiteral(" content=") +
         kDq + QStringLiteral("text/html; charset=windows-1252") + kDq + QStringLiteral(">");
    s += QStringLiteral("<!--[if gte mso 9]><xml>");
    s += QStringLiteral("<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>");
    s += QStringLiteral("<x:Name>") + escaped(sheetName) + QStringLiteral("</x:Name>");
    s += QStringLiteral("<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
                        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>");
    s += QStringLiteral("<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
                        "<x:ProtectScenarios>False</x:ProtectScenarios>");
    s += QStringLiteral("</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
                        "</xml><![endif]--></head>");
    s += QStringLiteral("<body><table x:str>");
    s += QStringLiteral("<tr>");
    for (const Heading& h : headings)
        s += QStringLiteral("<td style=") + kDq + QStringLiteral("text-align: left; font-weight: bold;") + kDq +
             QStringLiteral(" width=") + QString::number(h.width) + QStringLiteral(">") + escaped(h.title) +
             QStringLiteral("</td>");
    s += QStringLiteral("</tr>");
    return s;
}

constexpr std::string_view kRowOpen = "<tr>";
constexpr std::string_view kRowClose = "</tr>";
// A data cell is text to the spreadsheet programs, whatever it holds: the number format "@" for
// Excel in its style and for LibreOffice in "sdnum". Otherwise a phone number "0547123456" or a
// code "007" loses its leading zeros and "=1+1" becomes a formula.
constexpr std::string_view kCellOpen = "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">";
constexpr std::string_view kCellClose = "</td>";
constexpr std::string_view kEnd = "</table></body></html>";
// The longest a byte of a cell can become ("&amp;").
constexpr size_t kLongestByte = 5;

char* put(char* out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// One data cell: the text trimmed of blanks and control characters at either end, a line break
// written as a blank (the file holds none), "&", "<" and ">" as entities. Works on the stored
// bytes: in Windows-1252 every character is one byte, so this is the text rule byte for byte.
// `out` has room for the longest the cell can become.
char* putCell(char* out, QByteArrayView cell)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(cell.data());
    const auto* end = begin + cell.size();
    while (begin < end && *begin <= 32) ++begin;
    while (end > begin && end[-1] <= 32) --end;
    out = put(out, kCellOpen);
    for (const auto* p = begin; p < end; ++p) {
        const unsigned char c = *p;
        switch (c) {
        case '&': out = put(out, "&amp;"); break;
        case '<': out = put(out, "&lt;"); break;
        case '>': out = put(out, "&gt;"); break;
        case '\r':
        case '\n': *out++ = ' '; break;
        default: *out++ = char(c);
        }
    }
    return put(out, kCellClose);
}

}  // namespace

QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'&')
            out += QStringLiteral("&amp;");
        else if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else
            out += c;
    }
    return out;
}

bool stream(const QString& sheetName, const QList<Heading>& headings, const SheetRows& rows, const Sink& sink,
            const Progress& progress)
{
    // Rows are written straight into one buffer, which goes to the sink whenever it is nearly full.
    const QByteArray start = cp1252::encode(head(sheetName, headings));
    std::vector<char> piece(std::max(kPieceSize, size_t(start.size())));
    char* out = put(piece.data(), std::string_view(start.constData(), size_t(start.size())));
    const auto used = [&] { return size_t(out - piece.data()); };
    const auto flush = [&] {
        if (!sink(QByteArrayView(piece.data(), qsizetype(used())))) return false;
        out = piece.data();
        return true;
    };
    const size_t tags = kRowOpen.size() + kRowClose.size() +
                        size_t(rows.columnCount()) * (kCellOpen.size() + kCellClose.size());
    for (int r = 0; r < rows.size(); ++r) {
        const size_t longest = tags + kLongestByte * rows.rowLength(r);
        if (piece.size() - used() < longest) {
            if (!flush()) return false;
            if (piece.size() < longest) {
                piece.resize(longest);
                out = piece.data();
            }
        }
        out = put(out, kRowOpen);
        for (int c = 0; c < rows.columnCount(); ++c) out = putCell(out, rows.cellBytes(r, c));
        out = put(out, kRowClose);
        if (progress && (r + 1) % kProgressEvery == 0) progress(r + 1);
    }
    if (piece.size() - used() < kEnd.size() && !flush()) return false;
    out = put(out, kEnd);
    if (!flush()) return false;
    if (progress) progress(rows.size());
    return true;
}

QByteArray document(const QString& sheetName, const QList<Heading>& headings, const SheetRows& rows)
{
    QByteArray bytes;
    stream(sheetName, headings, rows, [&](QByteArrayView piece) {
        bytes.append(piece);
        return true;
    });
    return bytes;
}

namespace {

SheetRows rowsOf(const QList<QStringList>& lists)
{
    qsizetype columns = 0;
    for (const QStringList& row : lists) columns = std::max(columns, row.size());
    return SheetRows::fromLists(int(columns), lists);
}

}  // namespace

QByteArray document(const QString& sheetName, const QList<Heading>& headings, const QList<QStringList>& rows)
{
    return document(sheetName, headings, rowsOf(rows));
}

bool write(const QString& path, const QString& sheetName, const QList<Heading>& headings, const SheetRows& rows,
           const Progress& progress)
{
    // An uncommitted file is discarded, leaving the earlier one as it was.
    ReplacingFile file(path);
    return file.open() &&
           stream(sheetName, headings, rows,
                  [&](QByteArrayView piece) { return file.write(piece.data(), piece.size()); }, progress) &&
           file.commit();
}

bool write(const QString& path, const QString& sheetName, const QList<Heading>& headings,
           const QList<QStringList>& rows)
{
    return write(path, sheetName, headings, rowsOf(rows));
}

}  // namespace spreadsheet
