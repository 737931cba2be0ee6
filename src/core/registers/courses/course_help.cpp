/*
 * Returns the help page of the course register as one string made of eleven Italian paragraphs.
 * They cover what the register holds, the minimum length of lessons, the card's fields, entering
 * and saving, importing teachers, and the list of attendees. They then cover attachments, the
 * lesson calendar, the finished box, the search, and printing and export. The text is fixed and
 * nothing is read from the archive or the settings, so every call returns the same string.
 */
#include "course_help.h"

#include <QStringList>

namespace courses {

// Some paragraphs describe rules that other code keeps, and must follow them when those rules
// change. Attendees are matched by course code "senza distinzione tra maiuscole e minuscole", as
// appendCourseAttendees compares upper-cased codes. The running courses are those whose box is not
// ticked, as appendCoursesInProgress keeps only boxes reading flag_text::no. The total of enrolled
// students takes digits only, and its field holds 3 characters, so at most 999.
QString helpText()
{
    // Each QStringLiteral is one paragraph. Its adjacent literals are joined by the compiler, so
    // the source's line breaks add nothing to the text. The accented letters are typed directly,
    // so the file must be saved in the encoding the compiler reads.
    const QStringList paragraphs = {
        QStringLiteral(
            "Il Registro Corsi conserva una scheda per ogni corso organizzato dall'autoscuola: i corsi di "
            "teoria per il conseguimento della patente, i corsi per il recupero dei punti, quelli per il "
            "certificato di idoneità alla guida del ciclomotore o per le abilitazioni professionali. Il "
            "codice del corso lega la scheda del corso alle schede degli allievi che lo frequentano e al "
            "calendario delle sue lezioni."),
        QStringLiteral(
            "Si ricorda che ogni lezione di teoria deve durare almeno un'ora e che anche le esercitazioni "
            "di guida, annotate nel calendario personale di ciascun allievo, devono durare almeno un'ora. "
            "Il calendario delle lezioni del corso permette di documentare le lezioni svolte con il loro "
            "orario, l'argomento trattato, il docente e gli allievi assenti."),
        QStringLiteral(
            "La scheda registra il codice identificativo e la tipologia del corso, la sede delle lezioni "
            "teoriche, il totale degli iscritti, i veicoli utilizzati, il responsabile didattico, le date "
            "di inizio e di termine, i frequentatori più assidui, i rinunciatari o espulsi, i bocciati "
            "all'esame finale, i docenti impiegati, l'orario settimanale, il materiale didattico e le note. "
            "Il totale degli iscritti accetta soltanto cifre."),
        QStringLiteral(
            "Per registrare un nuovo corso premere il pulsante Nuovo, compilare i campi e premere Salva: la "
            "scheda viene inserita in archivio. Per aggiornare una scheda esistente richiamarla con i "
            "pulsanti di scorrimento o con la ricerca, modificarne i dati e premere di nuovo Salva. Sono "
            "obbligatori il codice identificativo del corso, la tipologia di corso e il responsabile "
            "didattico: finché uno di essi è vuoto la scheda non viene salvata."),
        QStringLiteral(
            "Il pulsante accanto al responsabile didattico ne importa il nominativo dall'archivio del "
            "personale didattico. Il pulsante accanto ai docenti impiegati aggiunge all'elenco il "
            "nominativo del docente scelto, separato dai precedenti da una virgola: ripetendo l'operazione "
            "si compone l'elenco di tutti i docenti del corso. L'elenco si può sempre correggere a mano."),
        QStringLiteral(
            "Il pulsante VISUALIZZA ELENCO FREQUENTATORI mostra gli allievi del corso attingendo i dati dal "
            "Registro Allievi: vi compaiono tutti gli allievi nella cui scheda è scritto il codice del corso, "
            "senza distinzione tra maiuscole e minuscole. Gli allievi si iscrivono a un corso dal Registro "
            "Allievi, indicando il codice del corso nella loro scheda; l'elenco si può consultare e stampare "
            "dopo che la scheda del corso è stata salvata con il codice e la tipologia."),
        QStringLiteral(
            "Con il pulsante degli allegati si possono collegare alla scheda fino a tre file, per esempio il "
            "programma del corso o il registro delle presenze in formato digitale, ciascuno con una breve "
            "descrizione; i file restano al loro posto e si aprono dalla stessa finestra con il programma "
            "predefinito. Gli allegati vengono registrati quando si salva la scheda."),
        QStringLiteral(
            "Il pulsante CALENDARIO LEZIONI apre il calendario delle lezioni del corso, che si può usare "
            "dopo aver salvato la scheda con il codice e la tipologia. Il calendario elenca le lezioni "
            "registrate e ne riporta il totale; con Aggiungi lezione si registra una nuova lezione con la "
            "data, l'ora di inizio e di fine, l'argomento, gli allievi assenti con il loro numero, il docente "
            "e le annotazioni, con Modifica lezione si corregge la lezione scelta nell'elenco. L'elenco si "
            "può stampare e le lezioni si possono esportare in un file di Microsoft Excel."),
        QStringLiteral(
            "La casella \"Corso terminato\" si spunta quando il corso si è concluso. Il pulsante dei corsi in "
            "atto visualizza il riepilogo dei corsi non ancora terminati, cioè di tutte le schede in cui la "
            "casella non è spuntata; un doppio clic su una riga richiama la scheda del corso."),
        QStringLiteral(
            "Il pulsante Trova apre la ricerca: si scrivono una o più parole consecutive in uno o più campi, "
            "come il codice, la tipologia, i docenti o il responsabile didattico, e si preme Cerca. Le schede "
            "trovate compaiono in elenco; un doppio clic su una riga la richiama nella scheda."),
        QStringLiteral(
            "Il pulsante Stampa stampa su carta la scheda visualizzata, con i dati così come compaiono sullo "
            "schermo. Il pulsante Esporta trasferisce l'intero archivio dei corsi in un file nel formato di "
            "Microsoft Excel, che i programmi di foglio elettronico aprono direttamente."),
    };
    // Paragraphs are separated by CR LF CR LF, an empty line in Windows style, with none before
    // the first or after the last. Eleven paragraphs therefore give ten separators.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace courses
