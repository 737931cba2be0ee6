/*
 * Returns the help topic of the protocol card as one text: seven Italian paragraphs on the yearly
 * archive, the numbering, saving, the fields of the card, the digital copy and attachments, the
 * period summary, and search, print and export. Several paragraphs restate rules the code carries
 * out. The proposed number is the start number plus the records already in the year, as in
 * proposedNumber. The summary keeps both ends of the period, as summaryRows does. A change to
 * those rules leaves this text out of step until it is edited too.
 */
#include "protocol_help.h"

#include <QStringList>

namespace protocol {

QString helpText()
{
    // Each paragraph is a single QStringLiteral made of adjacent string literals, which the
    // compiler joins into one. The accented letters are written directly rather than escaped, so
    // the text relies on the source being read as UTF-8. Adding, removing or reordering entries
    // changes the help exactly that way.
    const QStringList paragraphs = {
        QStringLiteral(
            "L'applicazione Protocollo Posta registra i documenti interni e la posta in entrata e in uscita "
            "dell'autoscuola in un archivio distinto per ogni anno solare. All'apertura si indica l'anno con "
            "quattro cifre (è proposto l'anno in corso) e si preme Apri: la scheda lavora sull'archivio di "
            "quell'anno, che viene creato al primo documento registrato. Per passare a un altro anno uscire "
            "dalla scheda e aprire di nuovo il protocollo dalla schermata iniziale."),
        QStringLiteral(
            "Il pulsante Nuovo prepara una nuova scheda con il numero di protocollo successivo e la data del "
            "giorno. Il numero è il numero iniziale più i documenti già registrati nell'anno, per cui la "
            "numerazione riparte in ogni archivio annuale. Il pulsante Numerazione, segnato dalla lettera N, "
            "imposta il numero iniziale, utile per proseguire una numerazione cominciata altrove, e permette "
            "di far seguire al numero la barra e l'anno in corso (per esempio 7/2026). Il numero proposto si può correggere a mano; per "
            "sfruttare la numerazione automatica premere Nuovo prima di compilare la scheda."),
        QStringLiteral(
            "Per registrare il documento compilare la scheda e premere Salva. Sono obbligatori il numero di "
            "protocollo, la data di registrazione, la categoria, l'oggetto e la tipologia di posta (in "
            "entrata, in uscita o interna). Per aggiornare una scheda richiamarla con i pulsanti di "
            "scorrimento o con la ricerca, modificarla e premere di nuovo Salva."),
        QStringLiteral(
            "La scheda riporta l'ufficio e l'operatore che registrano il documento, la categoria, la "
            "collocazione del documento cartaceo, l'oggetto, le date di spedizione e di ricezione, il formato "
            "e il numero di pagine, i riferimenti ad altri documenti, le note, il mittente e il destinatario "
            "con i loro recapiti. La data di registrazione non si digita: fare clic sul campo e premere un "
            "tasto qualsiasi per sceglierla dal calendario. L'ufficio e l'operatore vengono ricordati alla "
            "chiusura della scheda e riproposti alla successiva apertura, in qualsiasi anno."),
        QStringLiteral(
            "Nel campo Copia digitale documento si collega il file del documento acquisito con lo scanner o "
            "ricevuto per posta elettronica: il pulsante Sfoglia lo sceglie, il pulsante Apri lo apre con il "
            "programma predefinito e l'icona accanto al campo cancella il collegamento. Con il pulsante degli "
            "allegati si collegano fino a tre ulteriori file, ciascuno con una breve descrizione. I file "
            "restano dove si trovano: la scheda ne conserva il percorso."),
        QStringLiteral(
            "Il pulsante Riepilogo elenca i documenti dell'anno aperto registrati in un intervallo di tempo a "
            "scelta, estremi compresi, e l'elenco si può esportare in un file nel formato di Microsoft Excel."),
        QStringLiteral(
            "Il pulsante Trova cerca i documenti per numero, tipologia di posta, data di registrazione, "
            "operatore, categoria, oggetto, mittente, destinatario, riferimenti o note. Il pulsante Stampa "
            "stampa su carta la scheda visualizzata e il pulsante Esporta trasferisce l'intero archivio "
            "dell'anno in un file nel formato di Microsoft Excel."),
    };
    // Two CR LF pairs leave an empty line between paragraphs and none after the last. Windows line
    // ends are used here, while the summary messages break their lines with LF CR.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace protocol
