#include "register_windows.h"

#include "app/placeholder_window.h"
#include "registers/cases/case_window.h"
#include "registers/courses/courses_window.h"
#include "registers/equipment/equipment_window.h"
#include "registers/fleet/fleet_window.h"
#include "registers/schedule/schedule_window.h"
#include "registers/staff/staff_window.h"
#include "registers/students/students_window.h"

namespace {

template <typename Window>
RegisterEntry real()
{
    return {[] { return static_cast<QWidget*>(new Window); }};
}

RegisterEntry placeholder(const char* className, const char* title)
{
    return {[=] { return static_cast<QWidget*>(new PlaceholderWindow(QString::fromUtf8(className), QString::fromUtf8(title))); }};
}

}  // namespace

const std::vector<RegisterEntry>& registerWindowTable()
{
    static const std::vector<RegisterEntry> table = {
        real<TfrmAttrezzature>(),
        real<TfrmAllievi>(),
        real<TfrmIstruttori>(),
        real<TfrmCorsi>(),
        real<TfrmPratica>(),
        placeholder("TfrmMenuProtocollo", " Rotamia - Protocollo Posta"),
        placeholder("TfrmProtocollo", " Rotamia - Protocollo Posta"),
        real<TfrmFlotta>(),
        real<TfrmScadenzario>(),
    };
    return table;
}
