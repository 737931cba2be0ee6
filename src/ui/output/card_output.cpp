/*
 * Forwards a filled card template to report_output. For PDF export it adds the path in the program
 * folder and the messages on either side of the write.
 */
#include "card_output.h"

#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "report_output.h"

namespace card_output {

const QString kPdfDoneQuestion = QStringLiteral(
    "L'esportazione della scheda in PDF \u00e8 terminata con successo.\r\n\r\nSi vuole aprire il file?");
const QString kPdfFailedMessage = QStringLiteral(
    "Attenzione: il sistema non permette di esportare la scheda in formato PDF.\r\n\r\n"
    "Accertarsi che il file PDF non sia gi\u00e0 aperto e di possedere i privilegi di scrittura nella "
    "cartella di installazione del programma.");

void print(QWidget* owner, const report::ReportTemplate& card) { report_output::print(owner, card); }

void preview(QWidget* owner, const report::ReportTemplate& card) { report_output::preview(owner, card); }

bool exportPdf(QWidget* owner, const report::ReportTemplate& card, const QString& fileName)
{
    // The bare file name is resolved against the program folder.
    const QString path = environment::pathInProgramFolder(fileName);
    if (!report_output::exportPdf(card, path)) {
        messages::error(owner, kPdfFailedMessage);
        return false;
    }
    // The file is opened only on a confirming answer; true is returned whatever the answer.
    if (messages::confirm(owner, kPdfDoneQuestion)) shell::open(path);
    return true;
}

}  // namespace card_output
