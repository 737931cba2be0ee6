/*
 * Gives a finished PDF its document properties by appending bytes, never rewriting the old ones.
 * readTrailer takes the object count, catalog reference and cross-reference offset from the last
 * trailer. withProperties appends an information dictionary numbered with that count, a one-entry
 * cross-reference section and a trailer linking back through /Prev; appendProperties runs this on
 * a file and replaces it. pdfString and pdfDate encode the values, and xmpPacket gives the same
 * properties as an XMP packet.
 */
#include "pdf_info.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/replacing_file.h"

namespace pdf_info {
namespace {

struct Trailer {
    int size = 0;
    QByteArray root;  // "n g R"
    qint64 startXref = -1;
};

// Reads the last trailer of the file: its /Size and /Root and the offset after "startxref".
bool readTrailer(const QByteArray& pdf, Trailer& out)
{
    // The last occurrences, so a file that already has updates is read at its newest trailer; a
    // missing keyword, or a startxref before that trailer, is refused.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt) return false;
    // Latin-1 maps each byte to one character, so binary bytes cannot fail to decode; each pattern
    // takes its first match after the trailer keyword.
    const QString tail = QString::fromLatin1(pdf.mid(trailerAt));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(tail);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(tail);
    const auto start = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(tail);
    if (!size.hasMatch() || !root.hasMatch() || !start.hasMatch()) return false;
    out.size = size.captured(1).toInt();
    out.root = root.captured(1).toLatin1();
    out.startXref = start.captured(1).toLongLong();
    return out.size > 0;
}

QByteArray pdfDate(const QDateTime& when)
{
    const QDateTime local = when.toLocalTime();
    // Offset from UTC in minutes. Example: 330 gives a = 330, hours 330 / 60 = 5 and minutes 330 %
    // 60 = 30, so the string ends "+05'30')"; an offset of 0 ends "Z)".
    const int offset = local.offsetFromUtc() / 60;
    QByteArray s = "(D:" + local.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    if (offset == 0) return s + "Z)";
    const int a = std::abs(offset);
    s += offset > 0 ? '+' : '-';
    s += QByteArray::number(a / 60).rightJustified(2, '0') + '\'' + QByteArray::number(a % 60).rightJustified(2, '0') +
         '\'';
    return s + ')';
}

QString xmlEscaped(const QString& s) { return s.toHtmlEscaped(); }

}  // namespace

QByteArray pdfString(const QString& text)
{
    // Any character outside printable ASCII 32 to 126, tabs and line breaks included, sends the
    // whole text to the hexadecimal form.
    bool ascii = true;
    for (QChar c : text)
        if (c.unicode() < 32 || c.unicode() > 126) ascii = false;
    if (ascii) {
        QByteArray out = "(";
        for (QChar c : text) {
            if (c == u'(' || c == u')' || c == u'\\') out += '\\';
            out += char(c.unicode());
        }
        return out + ')';
    }
    // FEFF is the big-endian byte-order mark; each QChar is one UTF-16 code unit in four
    // upper-case hex digits, so "è" becomes <FEFF00E8>.
    QByteArray out = "<FEFF";
    for (QChar c : text) out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + '>';
}

std::optional<QByteArray> withProperties(const QByteArray& pdf, const Properties& p, const QDateTime& created)
{
    Trailer trailer;
    if (!pdf.startsWith("%PDF-") || !readTrailer(pdf, trailer)) return std::nullopt;

    QByteArray update;
    if (!pdf.endsWith('\n')) update += '\n';
    // Objects are numbered below /Size, so /Size is the first free number and the new trailer's
    // /Size is one more.
    const int infoObject = trailer.size;
    const qint64 infoOffset = pdf.size() + update.size();
    update += QByteArray::number(infoObject) + " 0 obj\n<<\n";
    update += "/Title " + pdfString(p.title) + "\n";
    update += "/Subject " + pdfString(p.subject) + "\n";
    update += "/Author " + pdfString(p.author) + "\n";
    update += "/Creator " + pdfString(p.creator) + "\n";
    update += "/Producer " + pdfString(p.producer) + "\n";
    update += "/CreationDate " + pdfDate(created) + "\n";
    update += ">>\nendobj\n";
    const qint64 xrefOffset = pdf.size() + update.size();
    // A subsection of one entry at the new object; the entry must be 20 bytes: ten-digit offset,
    // five-digit generation, "n", and space plus line feed as its end of line.
    update += "xref\n" + QByteArray::number(infoObject) + " 1\n";
    update += QByteArray::number(infoOffset).rightJustified(10, '0') + " 00000 n \n";
    // /Root is copied so the catalog stays the same; /Prev chains to the old cross-reference
    // section so readers still find every earlier object.
    update += "trailer\n<<\n/Size " + QByteArray::number(infoObject + 1) + "\n/Root " + trailer.root + "\n/Info " +
              QByteArray::number(infoObject) + " 0 R\n/Prev " + QByteArray::number(trailer.startXref) + "\n>>\n";
    update += "startxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";

    return pdf + update;
}

bool appendProperties(const QString& path, const Properties& properties, const QDateTime& created)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray pdf = file.readAll();
    file.close();
    const std::optional<QByteArray> updated = withProperties(pdf, properties, created);
    // Nothing is written when the bytes are not a PDF this can read.
    return updated && ReplacingFile::replace(path, *updated);
}

QByteArray xmpPacket(const Properties& p)
{
    // The five values fill %1 to %5 in one pass, so a "%" in a title is not substituted again;
    // each is escaped because it lands in XML element content.
    const QString xmp =
        QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                       "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                       "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                       "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
                       "xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmlns:pdf='http://ns.adobe.com/pdf/1.3/'>\n"
                       "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
                       "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>%2</rdf:li></rdf:Alt></dc:description>\n"
                       "<dc:creator><rdf:Seq><rdf:li>%3</rdf:li></rdf:Seq></dc:creator>\n"
                       "<xmp:CreatorTool>%4</xmp:CreatorTool>\n"
                       "<pdf:Producer>%5</pdf:Producer>\n"
                       "</rdf:Description>\n"
                       "</rdf:RDF>\n"
                       "</x:xmpmeta>\n"
                       "<?xpacket end='w'?>")
            .arg(xmlEscaped(p.title), xmlEscaped(p.subject), xmlEscaped(p.author), xmlEscaped(p.creator),
                 xmlEscaped(p.producer));
    return xmp.toUtf8();
}

}  // namespace pdf_info
