/*
 * Returns the help page of the case archive as one string made of ten Italian paragraphs. They
 * cover what a card holds, entering and saving a card, the subject as the search key, and
 * importing a client from the student register. They then cover attachments, the
 * associated-documents list, the case folder, urgent cases, the search, and printing and export.
 * The text is fixed and nothing is read from the archive or the settings, so every call returns
 * the same string.
 */
#include "case_help.h"

#include <QStringList>

namespace cases {

// Some paragraphs state rules that other code keeps, so the text must change when those rules
// change. The limit of 32 document rows matches kDocuments. The folder name "Pratica_" followed by
// the card's number matches folderName. A progress state picked from a list or typed freely
// matches progressStates.
QString helpText()
{
    // Each QStringLiteral is one paragraph. Its adjacent literals are joined by the compiler, so
    // the line breaks in the source add nothing to the text. The accented letters are typed
    // directly, so the file must be saved in the encoding the compiler reads.
    const QStringList paragraphs = {
        QStringLiteral(
            "L'applicazione Archivio Pratiche conserva una scheda per ogni pratica d'ufficio che "
            "l'autoscuola segue per i propri clienti: l'oggetto e la tipologia della pratica, il numero di "
            "protocollo, le date di apertura e di chiusura, lo stato di avanzamento, i documenti principali, "
            "gli uffici interessati, il consulente o curatore, i dati del cliente, i pagamenti saldati e "
            "quelli ancora da effettuare e le note."),
        QStringLiteral(
            "Per registrare una nuova pratica premere il pulsante Nuovo: la data di apertura riceve la data "
            "di oggi, che si può comunque modificare. Compilare i campi e premere Salva: la scheda viene "
            "inserita in archivio. Sono obbligatori l'oggetto della pratica, il numero di protocollo, la "
            "data di apertura e il nome del cliente: finché uno di essi è vuoto la scheda non viene salvata. "
            "Per aggiornare una pratica richiamarla con i pulsanti di scorrimento o con la ricerca, "
            "modificarne i dati e premere di nuovo Salva."),
        QStringLiteral(
            "L'oggetto è la chiave con cui si ritrova una pratica: conviene descriverlo in modo chiaro e "
            "sempre allo stesso modo, cominciando dalle parole più significative, per esempio \"Rinnovo "
            "patente\" o \"Duplicato patente per smarrimento\". I pulsanti accanto alle date inseriscono "
            "la data di oggi; lo stato di avanzamento e la provincia si scelgono da un elenco oppure si "
            "scrivono liberamente."),
        QStringLiteral(
            "Se il cliente è un allievo dell'autoscuola, il pulsante accanto al campo Cliente ne importa i "
            "dati dal Registro Allievi: si cerca l'allievo e con un doppio clic sulla riga trovata il "
            "nominativo, il telefono preferenziale, l'indirizzo, il comune, la provincia, il CAP e il codice "
            "fiscale vengono copiati nella scheda della pratica, che va poi salvata. I pulsanti accanto al "
            "codice fiscale e alla partita IVA ne controllano la correttezza senza modificare i campi; la "
            "partita IVA accetta soltanto cifre."),
        QStringLiteral(
            "A ogni pratica si possono allegare fino a tre file, per esempio una richiesta firmata o una "
            "ricevuta di pagamento, ciascuno con una breve descrizione. I file restano dove si trovano sul "
            "disco: la scheda ne conserva il percorso e la finestra degli allegati li apre con il programma "
            "predefinito. Gli allegati vengono registrati quando si salva la scheda."),
        QStringLiteral(
            "Il pulsante \"Elenco documenti associati a pratica\" apre l'elenco dei documenti che "
            "compongono la pratica: fino a 32 righe, ciascuna con la descrizione di un documento. Applica e "
            "chiudi riporta l'elenco nella scheda, che va poi salvata; Annulla lascia l'elenco com'era. "
            "Dalla stessa finestra l'elenco si stampa o si vede in anteprima, con i dati principali della "
            "pratica in testa alla pagina."),
        QStringLiteral(
            "Le copie digitali dei documenti si conservano nella cartella abbinata alla pratica, che il "
            "pulsante Cartella crea alla prima apertura nella cartella del programma, con il nome "
            "\"Pratica_\" seguito dal numero della scheda, e apre nel gestore dei file. La cartella si può "
            "abbinare soltanto a una pratica già salvata e resta legata a quella pratica; copiando la "
            "cartella del programma si salvano anche tutte le cartelle delle pratiche."),
        QStringLiteral(
            "La casella \"Pratica urgente\" segnala le pratiche che richiedono attenzione. Il pulsante "
            "Urgenti apre il riepilogo delle pratiche urgenti, in ordine alfabetico di oggetto, con il "
            "protocollo, la data di apertura, il cliente, il recapito e lo stato di avanzamento: si può "
            "cercare una voce nell'elenco, stamparlo, e con un doppio clic su una riga richiamare la "
            "pratica nella scheda."),
        QStringLiteral(
            "Il pulsante Trova apre la ricerca: si scrivono una o più parole consecutive in uno o più campi, "
            "come l'oggetto, il cliente o lo stato di avanzamento, e si preme Cerca. Le pratiche trovate "
            "compaiono in elenco; un doppio clic su una riga la richiama nella scheda."),
        QStringLiteral(
            "Il pulsante Stampa stampa su carta la scheda visualizzata, con i dati così come compaiono "
            "sullo schermo e i primi cinque documenti associati, e il pulsante Anteprima ne mostra prima "
            "l'aspetto della pagina. Il pulsante Excel trasferisce l'intero archivio delle pratiche in un "
            "file nel formato di Microsoft Excel, che i programmi di foglio elettronico aprono "
            "direttamente."),
    };
    // Paragraphs are separated by CR LF CR LF, an empty line in Windows style. No separator comes
    // before the first paragraph or after the last, so ten paragraphs give nine separators.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace cases
