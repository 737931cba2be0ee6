/*
 * Lists the register windows in creation order as factories. Each factory builds its window with
 * new and returns it as a plain QWidget, and the caller takes ownership.
 */
#include "register_windows.h"

#include "registers/cases/case_window.h"
#include "registers/courses/courses_window.h"
#include "registers/equipment/equipment_window.h"
#include "registers/fleet/fleet_window.h"
#include "registers/protocol/protocol_window.h"
#include "registers/protocol/year_menu_window.h"
#include "registers/schedule/schedule_window.h"
#include "registers/staff/staff_window.h"
#include "registers/students/students_window.h"

namespace {

template <typename Window>
RegisterEntry real()
{
    // Each call of create makes a fresh window; the entry itself holds no window.
    return {[] { return static_cast<QWidget*>(new Window); }};
}

}  // namespace

const std::vector<RegisterEntry>& registerWindowTable()
{
    // Built on the first call and shared afterwards; this order is the order in which the window
    // flow creates the windows and reports them in creationOrder.
    static const std::vector<RegisterEntry> table = {
        real<TfrmAttrezzature>(),
        real<TfrmAllievi>(),
        real<TfrmIstruttori>(),
        real<TfrmCorsi>(),
        real<TfrmPratica>(),
        real<TfrmMenuProtocollo>(),
        real<TfrmProtocollo>(),
        real<TfrmFlotta>(),
        real<TfrmScadenzario>(),
    };
    return table;
}
