#pragma once

#include <QDialog>
#include <memory>

#include "output/report_model.h"

class QLabel;
class QPrinter;
class QPrintPreviewWidget;

// The preview of prepared pages: print, zoom, full screen, one page or all pages at a glance,
// page navigation and close. The pages cannot be edited here.
class ReportPreviewWindow : public QDialog {
    Q_OBJECT
public:
    ReportPreviewWindow(const report::PreparedReport& pages, QWidget* owner);
    ~ReportPreviewWindow() override;

    QPrintPreviewWidget* view() const { return view_; }

private:
    void paintPages(QPrinter* printer);
    void showPageNumber();
    void toggleFullScreen(bool on);

    report::PreparedReport pages_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};
