#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

// The report engine's model: a template is a page of bands, each band a set of named objects
// (text boxes, lines, pictures) laid out in report units of 1/96 inch. The program looks objects
// up by name, puts texts into them, adjusts heights and the orientation, and prepares the pages;
// the prepared pages are then painted on a printer, a preview or a PDF file.
namespace report {

// Report units per millimetre (96 units to the inch).
inline constexpr double kUnitsPerMm = 96.0 / 25.4;
constexpr double mm(double millimetres) { return millimetres * kUnitsPerMm; }

enum class Orientation { Portrait, Landscape };
enum class ObjectKind { Text, Line, Picture };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    QString colour = QStringLiteral("#000000");
    QString fill;        // "#rrggbb", or empty for no fill
    bool frame = false;  // a thin black frame around the box
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

// One object of a band. Positions are relative to the band's top-left corner (in a template) or
// to the printable area's top-left corner (on a prepared page). Texts never wrap: every line is
// drawn on one line and cut at the box's edges.
struct ReportObject {
    QString name;
    ObjectKind kind = ObjectKind::Text;
    double left = 0, top = 0, width = 0, height = 0;  // units; a line runs from (left, top) to (left + width, top + height)
    TextStyle style;
    QStringList lines;     // the text, one entry per line
    QString picture;       // a picture's resource path
    double linePitch = 0;  // a text block with a fixed distance between lines (units); 0 for a one-line box

    QString text() const { return lines.join(QLatin1Char('\n')); }
    // Replaces the whole text; line breaks (LF or CR LF) start new lines, an empty text has no lines.
    void setText(const QString& text);
    void clearLines() { lines.clear(); }
    void addLine(const QString& line) { lines << line; }
    int lineCount() const { return int(lines.size()); }
    void setHeight(double units) { height = units; }
};

enum class BandKind {
    Page,         // the fixed content of a one-page report
    ReportTitle,  // printed once, at the top of the first page
    MasterData,   // printed once; a text block in it continues over the following pages when it does not fit
    Footer,       // printed after the data
};

struct Band {
    QString name;
    BandKind kind = BandKind::Page;
    double height = 0;  // units
    std::vector<ReportObject> objects;

    void setHeight(double units) { height = units; }
};

// Paper A4; sizes of the paper as it stands in portrait.
struct ReportPage {
    QString name;
    Orientation orientation = Orientation::Portrait;
    double paperWidthMm = 210;
    double paperHeightMm = 297;
    double marginMm = 10;

    void setOrientation(Orientation o) { orientation = o; }
    // The paper's size as it lies, in millimetres.
    double widthMm() const { return orientation == Orientation::Portrait ? paperWidthMm : paperHeightMm; }
    double heightMm() const { return orientation == Orientation::Portrait ? paperHeightMm : paperWidthMm; }
    // The area inside the margins, in units.
    double printableWidth() const { return mm(widthMm() - 2 * marginMm); }
    double printableHeight() const { return mm(heightMm() - 2 * marginMm); }
};

struct PreparedPage {
    std::vector<ReportObject> objects;  // positioned on the printable area

    // The object of that name on this page, or nullptr.
    const ReportObject* find(QStringView name) const;
};

// The laid-out pages of a report: what is printed, previewed or written to a PDF file.
struct PreparedReport {
    QString name;
    ReportPage page;
    std::vector<PreparedPage> pages;

    int pageCount() const { return int(pages.size()); }
};

class ReportTemplate {
public:
    ReportTemplate(const QString& reportName, const ReportPage& page);

    const QString& name() const { return name_; }
    // The template's page; every template of the program has exactly one, index 1.
    ReportPage& page(int index = 1);
    const ReportPage& page(int index = 1) const;

    Band& addBand(const Band& band);
    const std::vector<Band>& bands() const { return bands_; }

    // The object or band of that name, or nullptr.
    ReportObject* findObject(QStringView name);
    const ReportObject* findObject(QStringView name) const;
    Band* findBand(QStringView name);

    // Sets the text of the object of that name; returns false when the template has none.
    bool setText(QStringView objectName, const QString& text);

    // Every text object's name and text: what the filled template will show.
    QMap<QString, QString> texts() const;

    // Lays the pages out. "[DATE]" in any text becomes today's date ("dd/mm/yyyy").
    PreparedReport prepare() const;

private:
    QString name_;
    ReportPage page_;
    std::vector<Band> bands_;
};

}  // namespace report
