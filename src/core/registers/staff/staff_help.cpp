/*
 * Builds the staff register's help topic from a fixed list of Italian paragraphs, one literal
 * each, joined into a single string. Nothing is read from the archive or the screen, so every call
 * returns the same text. The paragraphs cover the card's fields, the contract notice days and the
 * renewal list, attachments, saving and its mandatory fields, the check buttons, search, export
 * and printing.
 */
#include "staff_help.h"

#include <QStringList>

namespace staff {

// The list is rebuilt on each call and then joined. QStringList::join puts the separator only
// between elements, so the result neither starts nor ends with an empty line.
QString helpText()
{
    // The text restates rules kept in code and must change with them. The seventh paragraph lists
    // the same mandatory fields, the same gg/mm/aaaa format and the same date order that
    // saveProblem checks, and the fifth describes the list whose lines renewalLine builds. Its
    // wording names fields by their labels, not by their field names: the hire date is
    // txtDecorrenza and the contract type is txtAcquisto. Each paragraph is one literal split over
    // source lines by concatenation, so it holds no line breaks of its own.
    const QStringList paragraphs = {
        QStringLiteral(
            "L'applicazione Personale Didattico conserva una scheda per ogni componente del personale "
            "didattico dell'autoscuola e per ogni altro collaboratore: i dati anagrafici, i recapiti, i dati "
            "bancari e di pagamento, il documento di riconoscimento, la mansione svolta e il contratto di "
            "lavoro con la sua scadenza. Da qui si tengono sotto controllo anche i contratti da rinnovare."),
        QStringLiteral(
            "Fanno parte del personale didattico gli insegnanti di teoria, che tengono in aula le lezioni "
            "teoriche, e gli istruttori di guida, che accompagnano gli allievi nelle esercitazioni pratiche "
            "sui veicoli dell'autoscuola. Entrambi devono possedere l'abilitazione prevista per la loro "
            "funzione; la qualifica principale e gli altri titoli si annotano nella scheda."),
        QStringLiteral(
            "Per ogni sede l'autoscuola indica un responsabile didattico (\"Responsabile didattico\"), che "
            "organizza i corsi e ne risponde. Il suo nominativo si importa da questo archivio nelle schede "
            "degli allievi, dei corsi, dei veicoli e dello scadenzario con i pulsanti posti accanto ai campi, "
            "senza doverlo digitare ogni volta."),
        QStringLiteral(
            "La scheda registra cognome e nome, codice fiscale, sesso, data e comune di nascita, partita IVA, "
            "indirizzo e comune di residenza, stato civile, i giorni e gli orari di disponibilità, i numeri di "
            "telefono, il fax e l'indirizzo e-mail, la qualifica principale e gli altri titoli, l'IBAN con "
            "l'intestatario del conto e la banca, la carta di credito con la sua scadenza, l'equipaggiamento "
            "assegnato, la modalità di pagamento, le note, il documento di riconoscimento con l'ente e le "
            "date di rilascio e di scadenza, la mansione, la categoria e il livello."),
        QStringLiteral(
            "La parte dedicata al contratto riporta il tipo di contratto, la data di assunzione, la prossima "
            "scadenza, i giorni di preavviso, il compenso totale, il frazionamento e l'importo della rata. I "
            "giorni di preavviso stabiliscono con quanto anticipo ricordare la scadenza: il riepilogo dei "
            "contratti in scadenza o scaduti elenca ogni dipendente il cui contratto scade entro quel numero "
            "di giorni o è già scaduto. Con zero giorni di preavviso il contratto compare dal giorno stesso "
            "della scadenza. Gli importi si scrivono con la virgola decimale e vengono completati con i "
            "decimali quando si lascia il campo."),
        QStringLiteral(
            "A ogni scheda si possono allegare fino a tre file, per esempio la copia del contratto, del "
            "documento di riconoscimento o di un attestato, ciascuno con una breve descrizione. I file "
            "restano dove si trovano sul disco: la scheda ne conserva il percorso e il pulsante Apri li apre "
            "con il programma predefinito."),
        QStringLiteral(
            "Per registrare un nuovo dipendente premere il pulsante Nuovo, compilare i campi e premere Salva: "
            "la scheda viene inserita in archivio. Per aggiornare una scheda esistente richiamarla con i "
            "pulsanti di scorrimento o con la ricerca, modificarne i dati e premere di nuovo Salva. Sono "
            "obbligatori il cognome, il nome, la data di assunzione, la prossima scadenza del contratto e i "
            "giorni di preavviso; le due date devono essere date valide nel formato gg/mm/aaaa e la scadenza "
            "non può precedere la data di assunzione."),
        QStringLiteral(
            "I pulsanti accanto al codice fiscale, alla partita IVA, all'IBAN e al numero della carta di "
            "credito ne controllano la correttezza; un codice fiscale di sole cifre, come quello di una ditta, "
            "viene controllato come partita IVA. Il controllo non modifica il campo. Il pulsante accanto "
            "all'indirizzo e-mail apre un nuovo messaggio per il dipendente nel programma di posta "
            "predefinito."),
        QStringLiteral(
            "Il pulsante Trova apre la ricerca: si scrivono una o più parole consecutive in uno o più campi, "
            "come il cognome, la mansione o il tipo di contratto, e si preme Cerca. Le schede trovate "
            "compaiono in elenco; un doppio clic su una riga la richiama nella scheda."),
        QStringLiteral(
            "Il pulsante Esporta trasferisce l'intero archivio in un file nel formato di Microsoft Excel, che "
            "i programmi di foglio elettronico aprono direttamente. Il pulsante Stampa stampa su carta la "
            "scheda visualizzata, con i dati così come compaiono sullo schermo, e il pulsante Anteprima ne "
            "mostra prima l'aspetto della pagina."),
    };
    // The separator is CR LF twice, which leaves one empty line between paragraphs. It differs
    // from the LF CR breaks of the save messages in staff_rules.cpp, so neither constant can
    // replace the other without changing that text.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace staff
