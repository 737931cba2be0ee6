/*
 * Wraps the file-open dialog. Once presets are set, each call takes the next preset answer instead
 * of showing a dialog. The filter is rewritten so "*.*" matches every file.
 */
#include "file_dialogs.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <optional>

namespace file_dialogs {
namespace {
std::optional<QStringList> g_presets;
}

QString openFile(QWidget* parent, const QString& title, const QString& filter)
{
    // While presets are set, even an empty list answers "" (cancel) and never falls back to a real
    // dialog; only clearPresets brings the dialog back.
    if (g_presets) return g_presets->isEmpty() ? QString() : g_presets->takeFirst();
    return QFileDialog::getOpenFileName(parent, title, QString(), platformFilter(filter));
}

QString platformFilter(const QString& filter)
{
    // "*.*" as a whole pattern: after "(", a blank or ";" and before ")", a blank or ";".
    static const QRegularExpression everyFile(QStringLiteral("(?<=[(\\s;])\\*\\.\\*(?=[)\\s;])"));
    // replace works in place, so it runs on a copy. For example, "Tutti i file (*.txt;*.*)"
    // becomes "Tutti i file (*.txt;*)", while "*.*x" stays because "x" is not a blank, ";" or ")".
    return QString(filter).replace(everyFile, QStringLiteral("*"));
}

void presetAnswers(const QStringList& paths) { g_presets = paths; }
void clearPresets() { g_presets.reset(); }

}  // namespace file_dialogs
