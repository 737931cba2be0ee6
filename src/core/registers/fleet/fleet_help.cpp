/*
 * Assembles the help topic of the vehicle register from ten Italian paragraphs, in reading order.
 * They cover what the card records, the rules the vehicles must meet, the fields, saving and the
 * mandatory fields, duplicating, attachments, importing the owner and checking the tax code,
 * search, the availability flag and its list, and printing, PDF and export. The paragraphs
 * describe behaviour that other code applies, so whenever that behaviour changes, the matching
 * paragraph must be changed too.
 */
#include "fleet_help.h"

#include <QStringList>

namespace fleet {

// The last paragraph names "Automezzo.pdf", the file fleet_card_print::kPdfFileName writes, so
// renaming that constant means changing the text as well. The same paragraph says the printout
// shows the data as it appears on screen, which matches the printed card taking each row from a
// card control. The availability paragraph describes the list that appendAvailableLines fills from
// the chkDisponibile flag.
QString helpText()
{
    // The list is built again on every call, and its order is the order in which the topic reads.
    const QStringList paragraphs = {
        QStringLiteral(
            "L'applicazione Parco Veicolare conserva una scheda per ogni veicolo dell'autoscuola: che cosa "
            "è, i dati di immatricolazione e quelli tecnici, a quale titolo l'autoscuola lo possiede, la "
            "copertura assicurativa, gli incidenti subiti, lo stato in cui si trova, il proprietario e se "
            "in questo momento è disponibile."),
        QStringLiteral(
            "La normativa richiede che i veicoli usati per le esercitazioni e per gli esami di guida siano "
            "intestati all'autoscuola, oppure da essa detenuti in leasing o in locazione, e immatricolati "
            "per l'uso di scuola guida. Devono essere coperti da un'assicurazione che comprenda l'attività "
            "di insegnamento, portare ben visibile la scritta \"SCUOLA GUIDA\" e, quando la categoria di "
            "patente lo richiede, avere i doppi comandi almeno per il freno e la frizione. L'autoscuola "
            "deve disporre dei veicoli necessari per ciascuna categoria di patente che insegna; può "
            "servirsi anche di quelli delle autoscuole con cui è consorziata, purché rispondano agli "
            "stessi requisiti. Conviene quindi annotare con cura nella scheda il tipo di possesso, gli "
            "estremi dell'atto, del libretto di circolazione e del certificato di proprietà e la "
            "copertura assicurativa."),
        QStringLiteral(
            "La scheda registra il tipo di veicolo, la marca e il modello, la categoria di patente per cui "
            "il veicolo si usa, l'alimentazione, la targa, gli impianti e gli accessori, il numero di "
            "telaio, la data di immatricolazione, la cilindrata, i cavalli fiscali o i kW, il tipo di "
            "possesso con gli estremi dell'atto, il cambio, il numero dei posti, il peso massimo, "
            "l'eventuale rimorchio o semirimorchio, la velocità raggiunta, il numero delle ruote e degli "
            "assi, gli pneumatici, la classe di compatibilità ambientale, gli estremi del libretto di "
            "circolazione e del certificato di proprietà, la copertura assicurativa, gli incidenti subiti "
            "e lo stato del veicolo, il proprietario con il suo codice fiscale e il recapito preferenziale, "
            "e le note. Il tipo di veicolo, l'alimentazione e lo stato si scelgono da un elenco oppure si "
            "scrivono liberamente; la targa e il codice fiscale vengono scritti in maiuscolo mentre si "
            "digitano."),
        QStringLiteral(
            "Per registrare un nuovo veicolo premere il pulsante Nuovo, compilare i campi e premere Salva: "
            "la scheda viene inserita in archivio. Per aggiornare una scheda esistente richiamarla con i "
            "pulsanti di scorrimento o con la ricerca, modificarne i dati e premere di nuovo Salva. Sono "
            "obbligatori il tipo di veicolo, la marca, il modello e la targa: finché uno di essi è vuoto la "
            "scheda non viene salvata."),
        QStringLiteral(
            "Il pulsante Duplica prepara una nuova scheda con tutti i dati di quella visualizzata, comodo "
            "per registrare veicoli simili: si modificano i dati che cambiano, a cominciare dalla targa, e "
            "si preme Salva per inserire la nuova scheda in archivio. Si può duplicare soltanto una scheda "
            "già salvata; gli allegati non vengono copiati nella nuova scheda."),
        QStringLiteral(
            "A ogni scheda si possono allegare fino a tre file, per esempio la copia del libretto di "
            "circolazione, del certificato di proprietà o della polizza, ciascuno con una breve "
            "descrizione. I file restano dove si trovano sul disco: la scheda ne conserva il percorso e la "
            "finestra degli allegati li apre con il programma predefinito."),
        QStringLiteral(
            "Il pulsante accanto al proprietario ne importa il nominativo, il codice fiscale e il telefono "
            "preferenziale dall'archivio del personale didattico. Il pulsante accanto al codice fiscale ne "
            "controlla la correttezza; un codice di sole cifre, come quello di una ditta, viene controllato "
            "come partita IVA. Il controllo non modifica il campo."),
        QStringLiteral(
            "Il pulsante Trova apre la ricerca: si scrivono una o più parole consecutive in uno o più campi, "
            "come la marca, la targa o il proprietario, e si preme Cerca. Le schede trovate compaiono in "
            "elenco; un doppio clic su una riga la richiama nella scheda."),
        QStringLiteral(
            "La casella \"Veicolo disponibile\" si spunta per i veicoli che in questo momento si possono "
            "utilizzare. Il pulsante Disponibili apre il riepilogo dei veicoli disponibili, in ordine "
            "alfabetico di marca e modello, con la targa, il proprietario, il recapito e le note: si può "
            "cercare una voce nell'elenco, stamparlo, e con un doppio clic su una riga richiamare la "
            "scheda del veicolo."),
        QStringLiteral(
            "Il pulsante Stampa stampa su carta la scheda visualizzata, con i dati così come compaiono "
            "sullo schermo, e il pulsante Anteprima ne mostra prima l'aspetto della pagina. Il pulsante PDF "
            "salva la stessa scheda nel file \"Automezzo.pdf\" nella cartella del programma, sostituendo "
            "quello precedente, e chiede se aprirlo subito. Il pulsante Esporta trasferisce l'intero "
            "archivio dei veicoli in un file nel formato di Microsoft Excel, che i programmi di foglio "
            "elettronico aprono direttamente."),
    };
    // Two CR LF pairs put exactly one empty line between consecutive paragraphs, with nothing
    // after the last, the same form the equipment topic uses.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace fleet
