#pragma once

#include "output/report_model.h"

class QPagedPaintDevice;
class QPainter;

// Paints prepared report pages on any paged device: a printer, the preview's printer or a PDF
// writer. Every output of a report goes through here, so they all show the same pages.
namespace report_painter {

// Sets the device to the report's paper and orientation, with no margins of its own (the report
// keeps its margins), so that painting starts at the paper's corner.
void setUpDevice(const report::PreparedReport& report, QPagedPaintDevice& device);

// Paints every page, starting a new device page between them. The painter is active on the
// device, which setUpDevice has prepared.
void paint(const report::PreparedReport& report, QPainter& painter, QPagedPaintDevice& device);

// setUpDevice, then begin painting, paint and end. Returns false when the device cannot be
// painted on (a PDF file that cannot be written, a printer that fails).
bool render(const report::PreparedReport& report, QPagedPaintDevice& device);

}  // namespace report_painter
