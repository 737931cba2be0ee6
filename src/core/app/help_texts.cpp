/*
 * Maps window class names to help topics, each a title with its text. callerTable pairs every
 * window class with a title, textFor pairs every title with its text, and buildTopics joins the
 * two once into a static list that the public functions read. Several classes share one title: two
 * protocol windows share one, and three schedule list windows share another. guideTopics returns
 * each title once, in table order, skipping titles with an empty text. A text is stored as
 * paragraphs joined with kParagraphBreak, and paragraphs() splits it back.
 */
#include "help_texts.h"

#include <QMap>
#include <vector>

#include "registers/cases/case_help.h"
#include "registers/courses/course_help.h"
#include "registers/equipment/equipment_help.h"
#include "registers/fleet/fleet_help.h"
#include "registers/protocol/protocol_help.h"
#include "registers/schedule/schedule_help.h"
#include "registers/staff/staff_help.h"

// The help topics. Each window class names its topic title; each title has one text. A register
// that arrives later adds its text under its title in `texts()`; the callers are all listed already.
namespace help {
namespace {

// Joins the paragraphs with kParagraphBreak. paragraphs() splits on the same separator, so a
// paragraph containing it would come back as two. An empty list gives an empty string.
QString paragraphsOf(std::initializer_list<QString> list) { return QStringList(list).join(kParagraphBreak); }

// ---------------------------------------------------------------------------------------------
// "Uno sguardo a Rotamia.": the overview of the whole program, opened from the launcher.

QString overviewText()
{
    // The text of the launcher's topic. Each QStringLiteral becomes one paragraph, in the order
    // written, and they are shown in that order.
    return paragraphsOf({
        QStringLiteral(
            "Rotamia è il programma per la gestione dell'ufficio di un'autoscuola. Riunisce in un unico "
            "ambiente gli archivi degli allievi e dei corsi con i calendari delle lezioni, il personale "
            "didattico, il parco veicolare, l'inventario delle attrezzature, lo scadenzario delle attività, "
            "il protocollo della posta e l'archivio delle pratiche d'ufficio. Ogni archivio si consulta per "
            "schede: la scheda mostra tutti i dati di un elemento e una barra di pulsanti permette di "
            "scorrere l'archivio, creare e salvare le schede, cercarle, stamparle ed esportarle. Dalla "
            "schermata iniziale si apre un registro facendo clic sulla sua immagine o sul suo nome; il "
            "pulsante Esci di ogni registro riporta alla schermata iniziale."),
        QStringLiteral(
            "L'applicazione Parco Veicolare registra i veicoli dell'autoscuola. La normativa prevede che i "
            "veicoli usati per le esercitazioni e per gli esami di guida siano intestati all'autoscuola, o da "
            "essa detenuti in locazione o in leasing, e immatricolati per l'uso di scuola guida; devono "
            "essere coperti da un'assicurazione che comprenda l'attività di insegnamento, portare ben "
            "visibile la scritta \"SCUOLA GUIDA\" e, quando è richiesto per la categoria, essere dotati di "
            "doppi comandi almeno per il freno e la frizione. L'autoscuola può servirsi anche dei veicoli di "
            "altre autoscuole con cui sia consorziata e, nei casi ammessi, del veicolo dell'allievo, purché "
            "rispondano agli stessi requisiti."),
        QStringLiteral(
            "La scheda di un veicolo contiene il tipo, la marca e il modello, la categoria di patente, "
            "l'alimentazione, la targa, i dati tecnici e di immatricolazione, il tipo di possesso, la "
            "copertura assicurativa, gli incidenti subiti, lo stato del veicolo e i dati del proprietario. "
            "Per salvarla occorre indicare almeno il tipo di veicolo, la marca, il modello e la targa. Il "
            "pulsante Duplica prepara una nuova scheda con i dati di quella visualizzata, comodo per "
            "registrare veicoli simili; a ogni scheda si possono allegare fino a tre file, per esempio la "
            "copia del libretto di circolazione o della polizza. La ricerca trova un veicolo a partire da una "
            "parte dei suoi dati, la casella \"Veicolo disponibile\" segnala i veicoli utilizzabili, che un "
            "apposito riepilogo elenca tutti insieme, e la scheda si può stampare, vedere in anteprima o "
            "salvare in formato PDF."),
        QStringLiteral(
            "L'applicazione Personale Didattico raccoglie le schede degli insegnanti e degli istruttori. "
            "L'insegnante di teoria, in possesso dell'abilitazione prevista, tiene le lezioni teoriche in "
            "aula; l'istruttore di guida, anch'egli abilitato, accompagna gli allievi nelle esercitazioni "
            "pratiche sui veicoli dell'autoscuola; per ogni sede l'autoscuola indica un responsabile "
            "didattico, che organizza i corsi e ne risponde. La scheda registra i dati anagrafici e i "
            "recapiti, il documento di riconoscimento, la mansione, i dati bancari e le modalità di "
            "pagamento e il contratto con le sue date e i giorni di preavviso, in base ai quali il riepilogo "
            "dei contratti da rinnovare li ricorda per tempo. Si possono allegare fino a tre file e appositi "
            "pulsanti controllano il codice fiscale, la partita IVA, l'IBAN e il numero della carta di "
            "pagamento."),
        QStringLiteral(
            "L'applicazione Registro Corsi conserva una scheda per ogni corso: il codice e la tipologia, la "
            "sede, gli iscritti, i veicoli e i docenti impiegati, le date di inizio e di termine, l'orario "
            "settimanale, il materiale didattico e l'esito del corso. Il calendario delle lezioni, che si "
            "apre dalla scheda del corso, registra le lezioni teoriche con la data, l'orario, l'argomento, il "
            "docente e gli allievi assenti, e il codice del corso permette di ottenere in ogni momento "
            "l'elenco dei suoi frequentatori."),
        QStringLiteral(
            "L'applicazione Registro Allievi registra l'iscrizione di ogni allievo a un corso: i dati del "
            "corso, i dati anagrafici e il documento di riconoscimento, i recapiti, la patente posseduta e le "
            "date e gli esiti degli esami di teoria e di guida. Il pulsante LEZIONI DI GUIDA apre il "
            "calendario personale dell'allievo, in cui si annotano per ogni lezione di guida la data, la "
            "durata, l'orario, il veicolo con la targa, l'istruttore e il modulo didattico svolto."),
        QStringLiteral(
            "L'applicazione Inventario Attrezzature elenca le attrezzature e i materiali didattici "
            "dell'autoscuola con il loro valore, i dati di acquisto e di garanzia, l'assistenza tecnica e la "
            "data della prossima revisione. In base ai giorni di preavviso indicati, il programma elenca le "
            "attrezzature con la revisione in scadenza o già scaduta finché la casella \"Revisione "
            "effettuata\" non viene spuntata, e un'apposita finestra calcola il valore totale "
            "dell'inventario."),
        QStringLiteral(
            "L'applicazione Scadenzario Attività tiene nota delle scadenze e degli appuntamenti dell'anno: "
            "manutenzioni dei veicoli, pagamenti da effettuare o da ricevere, incontri con persone. Ogni "
            "impegno ha una data, un'ora e un numero di giorni di preavviso, un responsabile, una persona da "
            "incontrare, il veicolo interessato, la causale e l'importo. All'apertura lo scadenzario avvisa, "
            "anche con un segnale sonoro, delle scadenze imminenti; appositi elenchi riepilogano gli "
            "appuntamenti da confermare, i pagamenti da effettuare e quelli effettuati, e dal calendario si "
            "vedono le scadenze di un giorno o di un mese."),
        QStringLiteral(
            "L'applicazione Protocollo Posta registra i documenti in entrata, in uscita e interni in un "
            "archivio distinto per ogni anno, che si sceglie all'apertura. A ogni nuovo documento il "
            "programma propone il numero di protocollo successivo e la data del giorno; la scheda riporta "
            "mittente, destinatario, oggetto, formato e riferimenti, e può collegare la copia digitale del "
            "documento e altri tre allegati. Il riepilogo per intervallo di tempo elenca i documenti "
            "protocollati in un periodo a scelta."),
        QStringLiteral(
            "L'applicazione Archivio Pratiche segue le pratiche d'ufficio svolte per i clienti "
            "dell'autoscuola: oggetto, tipologia, date di apertura e di chiusura, stato di avanzamento, "
            "documenti, uffici interessati, consulente, dati del cliente e pagamenti. A ogni pratica è "
            "abbinata una cartella in cui conservare le copie digitali dei documenti, oltre a un elenco dei "
            "documenti associati che si può stampare; le pratiche segnate come urgenti sono raccolte in un "
            "apposito riepilogo."),
        QStringLiteral(
            "Ogni archivio può essere esportato in un file nel formato di Microsoft Excel, che i programmi "
            "di foglio elettronico aprono direttamente: nel foglio di calcolo i dati si possono ordinare, "
            "filtrare, stampare e salvare con il nome che si preferisce."),
        QStringLiteral(
            "Rotamia può essere usato in una rete locale: installato in una cartella condivisa, si avvia "
            "da più postazioni che lavorano sugli stessi archivi. Le schede salvate da una postazione sono "
            "visibili alle altre dall'operazione successiva; è bene evitare che due postazioni modifichino "
            "nello stesso momento la stessa scheda."),
        QStringLiteral(
            "L'accesso al programma è protetto da una password, uguale per tutti gli utenti "
            "dell'installazione. Per il primo accesso dopo ogni installazione si usa la password "
            "predefinita \"girasolebianco\" (senza le virgolette), che conviene sostituire subito con una "
            "password di propria scelta tramite il pulsante Cambia Password della finestra di accesso. Nella "
            "password le lettere maiuscole e minuscole si equivalgono."),
        QStringLiteral(
            "Tutti i dati risiedono nella cartella del programma: Rotamia si può quindi copiare ed "
            "eseguire anche da una chiavetta USB, e per una copia di sicurezza di tutti gli archivi basta "
            "copiare l'intera cartella del programma su un altro supporto. Per ripristinare i dati è "
            "sufficiente ricopiare la cartella al suo posto."),
        QStringLiteral(
            "Ogni finestra di lavoro ha un pulsante Guida che apre la pagina di questa guida dedicata a "
            "quella finestra, mentre la guida completa in formato PDF si apre dal collegamento in fondo a "
            "ogni pagina. Buon lavoro con Rotamia!"),
    });
}

// ---------------------------------------------------------------------------------------------
// "Applicazione Registro Allievi."

QString studentsText()
{
    // The students register's topic. It is written here, unlike the other registers' texts, which
    // come from their own help functions; its nine literals become nine paragraphs.
    return paragraphsOf({
        QStringLiteral(
            "Il Registro Allievi raccoglie una scheda per ogni iscrizione di un allievo a un corso "
            "dell'autoscuola. Una parte dei campi, come il codice e la tipologia del corso, il responsabile "
            "didattico e le date di inizio e di termine, è la stessa del Registro Corsi: i due archivi "
            "lavorano insieme e i dati del corso si possono importare nella scheda dell'allievo."),
        QStringLiteral(
            "Il pulsante LEZIONI DI GUIDA apre il calendario delle lezioni di guida dell'allievo. Si ricorda "
            "che ogni lezione individuale di guida deve durare almeno un'ora e non più di quattro ore e può "
            "svolgersi dal lunedì alla domenica, tra le ore 8:00 e le ore 22:00."),
        QStringLiteral(
            "Per registrare un nuovo allievo premere il pulsante Nuovo, compilare i campi e premere Salva: "
            "la scheda viene inserita in archivio. Per aggiornare una scheda esistente richiamarla con i "
            "pulsanti di scorrimento o con la ricerca, modificarne i dati e premere di nuovo Salva. I campi "
            "obbligatori sono il codice identificativo del corso, la tipologia di corso e il cognome e nome "
            "dell'allievo: finché uno di essi è vuoto la scheda non viene salvata."),
        QStringLiteral(
            "La scheda contiene i dati del corso frequentato (codice, tipologia, numero e data di "
            "iscrizione, estremi del foglio rosa, responsabile didattico, date di inizio e di termine), i "
            "dati anagrafici dell'allievo con la residenza e il documento di riconoscimento, i numeri di "
            "telefono e l'indirizzo e-mail, la patente posseduta con le date di rilascio e di scadenza, le "
            "altre patenti e le date e gli esiti degli esami di teoria e di guida."),
        QStringLiteral(
            "Il campo Note accoglie ogni altra annotazione utile. Il pulsante accanto al codice fiscale ne "
            "controlla la correttezza (un campo di sole cifre viene controllato come partita IVA); il "
            "pulsante accanto all'indirizzo e-mail apre un nuovo messaggio all'allievo nel programma di "
            "posta predefinito; il pulsante accanto al responsabile didattico ne importa il nominativo "
            "dall'archivio del personale didattico."),
        QStringLiteral(
            "La casella \"Corso terminato\" si spunta quando l'allievo ha concluso il corso. Il pulsante dei "
            "frequentatori attuali visualizza il riepilogo degli allievi che frequentano corsi non ancora "
            "terminati, cioè di tutte le schede in cui la casella non è spuntata."),
        QStringLiteral(
            "Il codice del corso lega l'allievo al suo corso: l'elenco dei frequentatori di un corso "
            "raccoglie gli allievi nella cui scheda compare esattamente quel codice. Per evitare errori di "
            "battitura conviene importarlo con il pulsante accanto al campo, che lo copia dal Registro Corsi "
            "insieme agli altri dati del corso. Le lezioni di guida si registrano dopo che la scheda "
            "dell'allievo è stata salvata in archivio con il codice del corso e il nome dell'allievo: da quel "
            "momento il pulsante LEZIONI DI GUIDA apre il calendario personale dell'allievo, in cui ogni "
            "lezione si inserisce con la data, la durata, l'orario, il veicolo, l'istruttore e il modulo."),
        QStringLiteral(
            "Con il pulsante degli allegati si possono collegare alla scheda fino a tre file, per esempio "
            "la copia digitale del documento di riconoscimento o del foglio rosa, ciascuno con una breve "
            "descrizione; i file restano al loro posto e si aprono dalla stessa finestra con il programma "
            "predefinito. Gli allegati vengono registrati quando si salva la scheda."),
        QStringLiteral(
            "La ricerca trova le schede a partire da una parte dei dati e permette di combinare più filtri "
            "contemporaneamente, per esempio una parte del cognome e il codice del corso. La scheda "
            "visualizzata si stampa su carta con il pulsante Stampa, con i dati presenti sullo schermo, e "
            "il pulsante Esporta salva l'intero archivio degli allievi in un file di Microsoft Excel."),
    });
}

// ---------------------------------------------------------------------------------------------
// The export windows: what the file is and how it is made.

QString exportText(const QString& what, const QString& fileName)
{
    // Always returns three paragraphs. `what` fills %1 in the first and `fileName` fills %1 in the
    // second, so one template serves every export window. For example, textFor passes "le schede
    // dell'archivio delle pratiche" with "Pratiche.xls".
    return paragraphsOf({
        QStringLiteral("Questa finestra mostra %1 e permette di esportarli in un file nel formato XLS di "
                       "Microsoft Excel, che i programmi di foglio elettronico aprono direttamente.")
            .arg(what),
        QStringLiteral("Il file \"%1\" viene creato nella cartella del programma quando si preme l'icona del "
                       "foglio elettronico, dopo aver confermato l'esportazione; al termine il programma chiede "
                       "se aprirlo subito: rispondendo Sì il file si apre nel programma di foglio elettronico "
                       "predefinito. Un'esportazione successiva sostituisce il file precedente.")
            .arg(fileName),
        QStringLiteral("Una volta aperto, il file può essere salvato con qualsiasi nome e in qualsiasi cartella, "
                       "così da conservare l'esportazione. Se l'esportazione non riesce, accertarsi che il file "
                       "non sia già aperto nel programma di foglio elettronico e ripetere l'operazione."),
    });
}

// A single text serves the three schedule list windows, which share the title "Visualizzazione
// scadenzario attività." in callerTable.
QString scheduleListsText()
{
    return paragraphsOf({
        QStringLiteral(
            "Questa finestra elenca le scadenze e gli appuntamenti dello scadenzario: le scadenze "
            "imminenti dell'anno in corso, quelle del giorno o quelle del mese scelti nel calendario."),
        QStringLiteral(
            "Una scadenza è imminente quando la data di oggi cade tra la data della scadenza meno i giorni "
            "di preavviso indicati nella scheda e la data della scadenza stessa: una scadenza con dieci "
            "giorni di preavviso compare quindi nell'elenco a partire da dieci giorni prima e fino al giorno "
            "stesso."),
        QStringLiteral(
            "Le righe sono ordinate per data e ora, dalla più vicina alla più lontana; la colonna \"N.\" "
            "riporta l'ordine in cui le schede sono registrate in archivio e la colonna \"Codice univoco\" "
            "la chiave di ordinamento (mese, giorno, ora e minuti)."),
        QStringLiteral(
            "L'icona del foglio elettronico esporta l'elenco in un file nel formato XLS di Microsoft Excel, "
            "che i programmi di foglio elettronico aprono direttamente. Il file viene creato nella cartella "
            "del programma; al termine il programma chiede se aprirlo subito e, una volta aperto, lo si può "
            "salvare con qualsiasi nome."),
    });
}

// The file name "Protocollo.xls" is written into this text and also passed to exportText for the
// protocol export topic, so the two stay the same only if both are changed together.
QString protocolSummaryText()
{
    return paragraphsOf({
        QStringLiteral(
            "Questa finestra elenca i documenti dell'anno di protocollo aperto la cui data di registrazione "
            "cade in un intervallo di tempo a scelta: indicare la data di inizio e quella di fine nel formato "
            "gg/mm/aaaa e premere il pulsante di ricerca. L'intervallo può essere un giorno, una settimana, "
            "un mese o qualsiasi periodo dell'anno solare."),
        QStringLiteral(
            "L'icona del foglio elettronico esporta i documenti trovati in un file nel formato XLS di "
            "Microsoft Excel, che i programmi di foglio elettronico aprono direttamente. Il file "
            "\"Protocollo.xls\" viene creato nella cartella del programma; al termine il programma chiede se "
            "aprirlo subito e, una volta aperto, lo si può salvare con qualsiasi nome."),
    });
}

// ---------------------------------------------------------------------------------------------

struct Caller {
    // A plain char literal. buildTopics converts it with fromLatin1, so the names must stay within
    // Latin-1.
    const char* windowClass;
    // Must equal a key of textFor exactly, final full stop included. A title with no key gets an
    // empty text, and guideTopics then leaves it out.
    QString title;
};

// Built on the first call and kept for the life of the program. Its order becomes the order of
// topics(), callers() and guideTopics(). Every class name appears once, but TfrmProtocollo and
// TfrmMenuProtocollo share a title, as do the three TfrmExp lists of the schedule.
const std::vector<Caller>& callerTable()
{
    static const std::vector<Caller> table = {
        {"TfrmAvvio", QStringLiteral("Uno sguardo a Rotamia.")},
        {"TfrmAllievi", QStringLiteral("Applicazione Registro Allievi.")},
        {"TfrmCorsi", QStringLiteral("Applicazione Registro Corsi.")},
        {"TfrmIstruttori", QStringLiteral("Applicazione Personale Didattico.")},
        {"TfrmFlotta", QStringLiteral("Applicazione Parco Veicolare.")},
        {"TfrmAttrezzature", QStringLiteral("Applicazione Inventario Attrezzature.")},
        {"TfrmPratica", QStringLiteral("Applicazione Archivio Pratiche.")},
        {"TfrmProtocollo", QStringLiteral("Applicazione Protocollo Posta.")},
        {"TfrmMenuProtocollo", QStringLiteral("Applicazione Protocollo Posta.")},
        {"TfrmScadenzario", QStringLiteral("Applicazione Scadenzario Attività.")},
        {"TfrmRiepProtocollo", QStringLiteral("Riepilogo protocollo per intervallo di tempo.")},
        {"TfrmExpAllievi", QStringLiteral("Esportazione archivio allievi in Microsoft Excel.")},
        {"TfrmExpCorsi", QStringLiteral("Esportazione archivio corsi in Microsoft Excel.")},
        {"TfrmExpRegLezioni", QStringLiteral("Esportazione archivio lezioni del corso in Microsoft Excel.")},
        {"TfrmExpIstruttori", QStringLiteral("Esportazione archivio personale didattico in Microsoft Excel.")},
        {"TfrmExpFlotta", QStringLiteral("Esportazione archivio parco veicolare in Microsoft Excel.")},
        {"TfrmExpAttrezzature", QStringLiteral("Esportazione Inventario Attrezzature in Microsoft Excel.")},
        {"TfrmExpPratiche", QStringLiteral("Esportazione archivio pratiche in Microsoft Excel.")},
        {"TfrmExpProtocollo", QStringLiteral("Esportazione protocollo posta in Microsoft Excel.")},
        {"TfrmExpScadenzario", QStringLiteral("Esportazione scadenzario attività in Microsoft Excel.")},
        {"TfrmExpImminenti", QStringLiteral("Visualizzazione scadenzario attività.")},
        {"TfrmExpGiornaliere", QStringLiteral("Visualizzazione scadenzario attività.")},
        {"TfrmExpMensili", QStringLiteral("Visualizzazione scadenzario attività.")},
    };
    return table;
}

// The text of each title. The registers' own topics are added here as their windows arrive.
QString textFor(const QString& title)
{
    // A static map built on the first call, which calls the registers' helpText() functions once
    // at that point. Every title used in callerTable has a key here; a key that no caller uses is
    // never read.
    static const QMap<QString, QString> texts = {
        {QStringLiteral("Uno sguardo a Rotamia."), overviewText()},
        {QStringLiteral("Applicazione Registro Allievi."), studentsText()},
        {QStringLiteral("Applicazione Personale Didattico."), staff::helpText()},
        {QStringLiteral("Applicazione Inventario Attrezzature."), equipment::helpText()},
        {QStringLiteral("Applicazione Parco Veicolare."), fleet::helpText()},
        {QStringLiteral("Applicazione Registro Corsi."), courses::helpText()},
        {QStringLiteral("Applicazione Scadenzario Attività."), schedule::helpText()},
        {QStringLiteral("Applicazione Archivio Pratiche."), cases::helpText()},
        {QStringLiteral("Applicazione Protocollo Posta."), protocol::helpText()},
        {QStringLiteral("Riepilogo protocollo per intervallo di tempo."), protocolSummaryText()},
        {QStringLiteral("Esportazione archivio allievi in Microsoft Excel."),
         exportText(QStringLiteral("le schede dell'archivio degli allievi"), QStringLiteral("Registro_Allievi.xls"))},
        {QStringLiteral("Esportazione archivio corsi in Microsoft Excel."),
         exportText(QStringLiteral("le schede dell'archivio dei corsi"), QStringLiteral("Registro_Corsi.xls"))},
        {QStringLiteral("Esportazione archivio lezioni del corso in Microsoft Excel."),
         exportText(QStringLiteral("le lezioni registrate nel calendario del corso"),
                    QStringLiteral("Lezioni_Corso.xls"))},
        {QStringLiteral("Esportazione archivio personale didattico in Microsoft Excel."),
         exportText(QStringLiteral("le schede dell'archivio del personale didattico"),
                    QStringLiteral("Personale_Didattico.xls"))},
        {QStringLiteral("Esportazione archivio parco veicolare in Microsoft Excel."),
         exportText(QStringLiteral("le schede dell'archivio del parco veicolare"), QStringLiteral("Parco_Veicolare.xls"))},
        {QStringLiteral("Esportazione Inventario Attrezzature in Microsoft Excel."),
         exportText(QStringLiteral("le schede dell'inventario delle attrezzature"), QStringLiteral("Attrezzature.xls"))},
        {QStringLiteral("Esportazione archivio pratiche in Microsoft Excel."),
         exportText(QStringLiteral("le schede dell'archivio delle pratiche"), QStringLiteral("Pratiche.xls"))},
        {QStringLiteral("Esportazione protocollo posta in Microsoft Excel."),
         exportText(QStringLiteral("i documenti registrati nell'anno di protocollo aperto"),
                    QStringLiteral("Protocollo.xls"))},
        {QStringLiteral("Esportazione scadenzario attività in Microsoft Excel."),
         exportText(QStringLiteral("le scadenze e gli appuntamenti dell'anno aperto nello scadenzario"),
                    QStringLiteral("Scadenzario_Autoscuola.xls"))},
        {QStringLiteral("Visualizzazione scadenzario attività."), scheduleListsText()},
    };
    // QMap::value returns an empty QString for a title with no key, and topics with empty text are
    // later skipped by guideTopics.
    return texts.value(title);
}

// Produces one entry per caller, in table order. Callers sharing a title get separate entries
// holding equal copies of the same text.
std::vector<std::pair<QString, Topic>> buildTopics()
{
    std::vector<std::pair<QString, Topic>> out;
    for (const Caller& c : callerTable())
        out.emplace_back(QString::fromLatin1(c.windowClass), Topic{c.title, textFor(c.title)});
    return out;
}

const std::vector<std::pair<QString, Topic>>& topics()
{
    // Built once on first use and never changed, so the pointers returned by topicFor stay valid
    // until the program ends.
    static const std::vector<std::pair<QString, Topic>> all = buildTopics();
    return all;
}

}  // namespace

// Walks the list in order and compares class names exactly, with case mattering. Because no class
// name is repeated, the first match is the only one. A class that is not in the table gives
// nullptr.
const Topic* topicFor(QStringView callerClass)
{
    for (const auto& [caller, topic] : topics())
        if (caller == callerClass) return &topic;
    return nullptr;
}

QStringList callers()
{
    // Gives one name per caller, in table order, with no repeats, since callerTable lists each
    // class once.
    QStringList out;
    for (const auto& entry : topics()) out << entry.first;
    return out;
}

// Collects topics for the full guide, keeping only the first entry of each title. "Applicazione
// Protocollo Posta." is therefore taken from TfrmProtocollo, and TfrmMenuProtocollo's copy is
// dropped; the three schedule list windows likewise yield one topic. Topics with empty text are
// skipped before their title is recorded.
QList<Topic> guideTopics()
{
    QList<Topic> out;
    QStringList seen;
    for (const auto& [caller, topic] : topics()) {
        if (topic.text.isEmpty() || seen.contains(topic.title)) continue;
        seen << topic.title;
        out << topic;
    }
    return out;
}

QStringList paragraphs(const QString& text)
{
    // QString::split on an empty string returns one empty item, so this check makes an empty text
    // give no paragraphs at all.
    if (text.isEmpty()) return {};
    // The inverse of paragraphsOf: a text made from n paragraphs gives back n strings, provided
    // none of them contains kParagraphBreak.
    return text.split(kParagraphBreak);
}

}  // namespace help
