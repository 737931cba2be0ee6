/*
 * Turns a template's bands into positioned objects on prepared pages. prepare() feeds the bands in
 * order to a Layout, which keeps the running height y_ on the last page: a band that does not fit
 * opens a new page, and the text block of a master-data band is cut between lines so its rest
 * continues on the following pages. placeSlice copies the objects of a band slice into page
 * coordinates and puts today's date in place of "[DATE]". The template's methods find objects and
 * bands by name and set or collect their texts.
 */
#include "report_model.h"

#include <QRegularExpression>
#include <cmath>

#include "platform/environment.h"

namespace report {
namespace {

// Rounding slack for comparisons of unit positions.
constexpr double kSlack = 1e-6;

const QString kDateVariable = QStringLiteral("[DATE]");

// The number of whole lines a text block shows in its height.
int visibleLines(const ReportObject& block)
{
    if (block.linePitch <= 0) return block.lineCount();
    // Example: height 100 and pitch 15 give floor(6.67) = 6, so a block of 10 lines shows 6; the
    // slack lets 90 / 15 count as 6 despite rounding. A pitch of 0 shows every line.
    const int fitting = int(std::floor(block.height / block.linePitch + kSlack));
    return std::min(block.lineCount(), std::max(fitting, 0));
}

// The text block of a band that may continue on the next page, or nullptr.
const ReportObject* splittableBlock(const Band& band)
{
    // Only a master-data band splits, and only at its first text object with a line pitch.
    if (band.kind != BandKind::MasterData) return nullptr;
    for (const ReportObject& o : band.objects)
        if (o.kind == ObjectKind::Text && o.linePitch > 0) return &o;
    return nullptr;
}

class Layout {
public:
    Layout(PreparedReport& out, const QString& today) : out_(out), today_(today)
    {
        pageHeight_ = out_.page.printableHeight();
        // Opens the first page so out_.pages.back() exists before any band is placed.
        newPage();
    }

    void addBand(const Band& band)
    {
        switch (band.kind) {
        case BandKind::ReportTitle:
            // The title is placed only while the first page is still the only one, without
            // checking the room left on it.
            if (out_.pages.size() == 1) placeSlice(band, 0, band.height);
            return;
        case BandKind::MasterData:
            if (const ReportObject* block = splittableBlock(band)) {
                addSplitting(band, *block);
                return;
            }
            break;
        case BandKind::Page:
        case BandKind::Footer:
            break;
        }
        // A band that does not fit goes to a new page unless the page is still empty; a band
        // taller than a page is then placed at the top and runs past its end.
        if (y_ > 0 && y_ + band.height > pageHeight_ + kSlack) newPage();
        placeSlice(band, 0, band.height);
    }

private:
    void newPage()
    {
        out_.pages.emplace_back();
        y_ = 0;
    }

    // A band whose text block is cut between lines where the page ends; the rest of the band goes
    // on at the top of the next page.
    void addSplitting(const Band& band, const ReportObject& block)
    {
        const int shown = visibleLines(block);
        double start = 0;  // where the part still to place begins, within the band
        int firstLine = 0;
        while (true) {
            const double room = pageHeight_ - y_;
            if (band.height - start <= room + kSlack) {
                placeSlice(band, start, band.height);
                return;
            }
            int cutLine = int(std::floor((room + start - block.top) / block.linePitch + kSlack));
            cutLine = std::min(cutLine, shown);
            // No further line fits here: a used page gives way to a new one, and on an empty page
            // the cases below keep the loop from repeating forever.
            if (cutLine <= firstLine) {
                if (y_ > 0) {
                    newPage();
                    continue;
                }
                if (firstLine >= shown) {  // only blank space is left and it is taller than a page
                    placeSlice(band, start, band.height);
                    return;
                }
                cutLine = firstLine + 1;  // a line taller than a page: place it anyway
            }
            const double cut = block.top + cutLine * block.linePitch;
            placeSlice(band, start, cut);
            start = cut;
            firstLine = cutLine;
            newPage();
        }
    }

    // Places the part [from, to) of the band at the current position and moves below it.
    void placeSlice(const Band& band, double from, double to)
    {
        PreparedPage& page = out_.pages.back();
        const bool whole = from <= kSlack && to >= band.height - kSlack;
        for (const ReportObject& o : band.objects) {
            ReportObject placed = o;
            if (!whole && o.kind == ObjectKind::Text && o.linePitch > 0) {
                const int shown = visibleLines(o);
                int first = -1, last = -1;
                // Only lines lying wholly inside [from, to) go on this slice; a block with none is
                // left out of it.
                for (int i = 0; i < shown; ++i) {
                    const double lineTop = o.top + i * o.linePitch;
                    if (lineTop >= from - kSlack && lineTop + o.linePitch <= to + kSlack) {
                        if (first < 0) first = i;
                        last = i;
                    }
                }
                if (first < 0) continue;
                placed.lines = o.lines.mid(first, last - first + 1);
                placed.top = o.top + first * o.linePitch;
                placed.height = (last - first + 1) * o.linePitch;
            } else if (!whole && (o.top < from - kSlack || o.top >= to - kSlack)) {
                continue;  // printed with the part of the band where it starts
            }
            // From band position to page position: the slice's top lands at y_.
            placed.top = y_ + placed.top - from;
            // Replaced on the placed copy, so the template keeps "[DATE]" for later prepare()
            // calls.
            for (QString& line : placed.lines) line.replace(kDateVariable, today_);
            page.objects.push_back(std::move(placed));
        }
        y_ += to - from;
    }

    PreparedReport& out_;
    QString today_;
    double pageHeight_ = 0;
    double y_ = 0;
};

}  // namespace

void ReportObject::setText(const QString& value)
{
    lines.clear();
    if (value.isEmpty()) return;
    lines = value.split(QRegularExpression(QStringLiteral("\r?\n")));
}

const ReportObject* PreparedPage::find(QStringView name) const
{
    for (const ReportObject& o : objects)
        if (o.name == name) return &o;
    return nullptr;
}

ReportTemplate::ReportTemplate(const QString& reportName, const ReportPage& page) : name_(reportName), page_(page) {}

ReportPage& ReportTemplate::page(int index)
{
    // Q_ASSERT checks only in debug builds; Q_UNUSED keeps release builds from warning about the
    // parameter.
    Q_ASSERT(index == 1);
    Q_UNUSED(index);
    return page_;
}

const ReportPage& ReportTemplate::page(int index) const
{
    Q_ASSERT(index == 1);
    Q_UNUSED(index);
    return page_;
}

Band& ReportTemplate::addBand(const Band& band)
{
    bands_.push_back(band);
    return bands_.back();
}

ReportObject* ReportTemplate::findObject(QStringView name)
{
    for (Band& band : bands_)
        for (ReportObject& o : band.objects)
            if (o.name == name) return &o;
    return nullptr;
}

const ReportObject* ReportTemplate::findObject(QStringView name) const
{
    return const_cast<ReportTemplate*>(this)->findObject(name);
}

Band* ReportTemplate::findBand(QStringView name)
{
    for (Band& band : bands_)
        if (band.name == name) return &band;
    return nullptr;
}

bool ReportTemplate::setText(QStringView objectName, const QString& text)
{
    ReportObject* o = findObject(objectName);
    if (!o) return false;
    o->setText(text);
    return true;
}

QMap<QString, QString> ReportTemplate::texts() const
{
    QMap<QString, QString> out;
    for (const Band& band : bands_)
        for (const ReportObject& o : band.objects)
            if (o.kind == ObjectKind::Text && !o.name.isEmpty()) out.insert(o.name, o.text());
    return out;
}

PreparedReport ReportTemplate::prepare() const
{
    PreparedReport out;
    out.name = name_;
    out.page = page_;
    // The date text is fixed once per prepare() and used on every page.
    Layout layout(out, environment::formatDate(environment::today()));
    for (const Band& band : bands_) layout.addBand(band);
    return out;
}

}  // namespace report
