#include "spreadsheet.h"

#include "platform/replacing_file.h"
#include "text/cp1252.h"
#include "text/text_rules.h"

namespace spreadsheet {
namespace {

const QString kDq = QStringLiteral("\"");

// A data cell is text to the spreadsheet programs, whatever it holds: the number format "@" for
// Excel in its style and for LibreOffice in "sdnum". Otherwise a phone number "0547123456" or a
// code "007" loses its leading zeros and "=1+1" becomes a formula.
const QString kTextCell = QStringLiteral("<td style=") + kDq +
                          QStringLiteral("text-align: left; mso-number-format:'\\@';") + kDq +
                          QStringLiteral(" sdnum=") + kDq + QStringLiteral("1040;0;@") + kDq + QStringLiteral(">");

QString head(const QString& sheetName)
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
    return s;
}

// The file holds no line breaks: a break inside a cell text becomes a blank, as the table shows it.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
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

QByteArray document(const QString& sheetName, const QList<Heading>& headings, const QList<QStringList>& rows)
{
    QString s = head(sheetName);
    s += QStringLiteral("<tr>");
    for (const Heading& h : headings)
        s += QStringLiteral("<td style=") + kDq + QStringLiteral("text-align: left; font-weight: bold;") + kDq +
             QStringLiteral(" width=") + QString::number(h.width) + QStringLiteral(">") + escaped(h.title) +
             QStringLiteral("</td>");
    s += QStringLiteral("</tr>");
    for (const QStringList& row : rows) {
        s += QStringLiteral("<tr>");
        for (const QString& cell : row)
            s += kTextCell + escaped(oneLine(text::trimmed(cell))) + QStringLiteral("</td>");
        s += QStringLiteral("</tr>");
    }
    s += QStringLiteral("</table></body></html>");
    return cp1252::encode(s);
}

bool write(const QString& path, const QString& sheetName, const QList<Heading>& headings,
           const QList<QStringList>& rows)
{
    return ReplacingFile::replace(path, document(sheetName, headings, rows));
}

}  // namespace spreadsheet
