#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

#include "report_model.h"

// The page templates of the program and the fills that every window shares.
namespace report {

// Colours of the templates.
namespace colour {
inline const QString darkOrange = QStringLiteral("#FF8C00");
inline const QString teal = QStringLiteral("#008080");
inline const QString slateGrey = QStringLiteral("#708090");
inline const QString lightSteelBlue = QStringLiteral("#B0C4DE");
inline const QString gold = QStringLiteral("#FFD700");
inline const QString white = QStringLiteral("#FFFFFF");
inline const QString black = QStringLiteral("#000000");
}  // namespace colour

// The picture printed at the top left of the card template.
inline const QString kLogoPicture = QStringLiteral(":/pictures/logo.svg");

// Units of height per line of the list text block (8-point "Courier New").
inline constexpr double kListLinePitch = 12.822;
// What the list's data band adds below its text block.
inline constexpr double kListBandExtra = 10;

// Building blocks of the templates; positions and sizes in millimetres from the band's top-left corner.
TextStyle textStyle(const QString& family, double size, const QString& colour, const QString& fill, HAlign h,
                    VAlign v, bool bold = false);
ReportObject textBox(const QString& name, double leftMm, double topMm, double widthMm, double heightMm,
                     const TextStyle& style, const QString& text = QString());
ReportObject line(const QString& name, double leftMm, double topMm, double widthMm, double heightMm);
// A one-page template: the A4 portrait page "Page1" and its one band "PageContent", as tall as the
// printable area, holding the objects in order.
ReportTemplate onePageTemplate(const QString& reportName, std::vector<ReportObject> objects);

// "Scheda informativa": one A4 portrait page of 24 label/value rows under a title, with a logo and
// a footer. Used by the vehicle, equipment, case and schedule cards.
ReportTemplate cardTemplate();
inline constexpr int kCardRows = 24;

// "Riepilogo dati": an A4 landscape list: a title on the first page, one block of text lines that
// continues over as many pages as needed, and a footer after the last line.
ReportTemplate listTemplate();

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss", from the program's clock.
QString printedAtText();

struct CardRow {
    QString label;
    QString value;
};

// A row of the card template as a register describes it: the label, and the card control whose
// trimmed text is the value; a second control's trimmed text, when named, follows after one blank.
struct CardRowSource {
    const char* label;  // UTF-8
    const char* field;
    const char* joined = "";
};

// The rows filled from the card's controls as they are on screen (`controlText` gives the text
// of the control of a name). A joined row of two empty controls is a single blank.
std::vector<CardRow> cardRows(std::span<const CardRowSource> rows,
                              const std::function<QString(const QString&)>& controlText);

// Fills the card template: portrait, the title, the rows in order (labels and values as given;
// rows beyond `rows` are emptied so no template text is ever printed) and the footer.
void fillCard(ReportTemplate& card, const QString& title, const std::vector<CardRow>& rows);

// Fills the list template: the title, every line in order, then the trailer lines; the text block
// is as tall as its lines and the data band 10 units taller.
void fillList(ReportTemplate& list, const QString& title, const QStringList& lines,
              const QStringList& trailer = {});

}  // namespace report
