/*
 * Builds the schedule's help topic as one Italian text of eight paragraphs. They cover the yearly
 * archives, the card's fields and the mandatory ones, the import and code-check buttons, and
 * duplication. They go on to the reminder and calendar views, the flag lists, the advanced search,
 * printing and export. The text describes rules that other schedule files carry out, so it matches
 * checkForSave, imminent() and the three CardList filters only while those stay as they are.
 */
#include "schedule_help.h"

#include <QStringList>

namespace schedule {

QString helpText()
{
    // The mandatory fields in the second paragraph (day, month, hours, minutes, notice days,
    // responsible person, reason) are those in kChecks in schedule_rules.cpp. The dates refused
    // there are those dates::parse rejects. The fifth paragraph's window, from the date less the
    // notice days up to the date itself, is the test in imminent(). The payment lists in the sixth
    // paragraph are the chkEffettuata filters of listed().
    const QStringList paragraphs = {
        QStringLiteral(
            "L'applicazione Scadenzario Attività tiene nota delle scadenze e degli appuntamenti "
            "dell'autoscuola: la manutenzione di un veicolo in officina, i pagamenti da effettuare o da "
            "ricevere, gli incontri con un allievo, un fornitore o un consulente. Ogni anno solare ha un "
            "archivio a sé: nella schermata iniziale si scrive l'anno con quattro cifre e si preme Apri "
            "per inserire o modificare le schede di quell'anno."),
        QStringLiteral(
            "Ogni scheda registra il giorno e il mese della scadenza, l'ora dell'appuntamento, quanti "
            "giorni prima della scadenza essere avvisati, il responsabile, la persona da incontrare, il "
            "veicolo interessato, la tipologia dell'attività, la causale, la modalità di pagamento e "
            "l'importo in euro, il luogo e le note. Il giorno, il mese, l'ora e i minuti si scelgono dai "
            "menu a cascata. Per salvare la scheda sono obbligatori il giorno, il mese, l'ora e i minuti, "
            "i giorni di preavviso, il responsabile e la causale; una data che non esiste nel calendario, "
            "come il 31 aprile o il 29 febbraio di un anno non bisestile, non viene accettata."),
        QStringLiteral(
            "I pulsanti accanto al responsabile, alla persona da incontrare e al tipo di veicolo "
            "importano il nominativo, il codice fiscale e il telefono dall'archivio del personale "
            "didattico e dal registro degli allievi, e il tipo, la marca e il modello e la targa dal "
            "parco veicolare. I pulsanti accanto ai codici fiscali ne controllano la correttezza; un "
            "codice di sole cifre viene controllato come partita IVA."),
        QStringLiteral(
            "Per le scadenze che si ripetono, come una rata mensile o un tagliando periodico, il pulsante "
            "Duplica prepara una nuova scheda con i dati di quella visualizzata: basta scegliere il nuovo "
            "giorno, il nuovo mese e l'ora e premere Salva. Si può duplicare soltanto una scheda già "
            "salvata, che resta com'era."),
        QStringLiteral(
            "Ogni volta che si apre lo scadenzario, il programma controlla le schede dell'anno in corso: "
            "se oggi cade tra la data di una scadenza meno i giorni di preavviso e la data stessa, "
            "l'immagine del promemoria lo segnala, si sente un avviso sonoro e il pulsante OK apre "
            "l'elenco delle scadenze imminenti. Dal calendario della schermata iniziale si sceglie una "
            "data e, con i pulsanti sotto il calendario, si vedono tutte le scadenze di quel giorno o di "
            "quel mese, in ordine di data e ora."),
        QStringLiteral(
            "La casella \"Appuntamento da confermare\" si spunta per gli appuntamenti ancora in attesa di "
            "conferma, e il pulsante Da confermare ne apre l'elenco. La casella \"Pagamento effettuato\" "
            "si spunta quando un pagamento è stato fatto: il pulsante Da effettuare elenca i pagamenti "
            "ancora da fare, scaduti o no, e il pulsante Effettuati lo storico di quelli già fatti. In "
            "ogni elenco si può cercare una voce, stampare l'elenco e, con un doppio clic su una riga, "
            "richiamare la scheda."),
        QStringLiteral(
            "Il pulsante Trova apre la ricerca avanzata: si scrivono una o più parole consecutive in uno o "
            "più campi, come la data nel formato gg/mm/aaaa, il responsabile, la targa o la causale, e si "
            "preme Cerca. Le schede trovate compaiono in elenco; un doppio clic su una riga la richiama "
            "nella scheda."),
        QStringLiteral(
            "Il pulsante Stampa stampa la scheda visualizzata, con i dati così come compaiono sullo "
            "schermo. Il pulsante Esporta trasferisce le schede dell'anno aperto in un file nel formato di "
            "Microsoft Excel, che i programmi di foglio elettronico aprono direttamente."),
    };
    // Joined with two CR LF pairs, so one empty line separates consecutive paragraphs, with no
    // break before the first or after the last.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace schedule
