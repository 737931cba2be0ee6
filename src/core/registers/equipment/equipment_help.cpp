/*
 * Assembles the help topic of the equipment inventory from ten Italian paragraphs, in reading
 * order. They cover the card's fields, the input rules for the value and the notice days, the
 * revision date picker, the two revision lists, the value total, the list window, attachments,
 * saving and duplicating, and search, print and export. The text describes rules that other code
 * applies, so when one of those rules changes, the matching paragraph here has to change with it.
 */
#include "equipment_help.h"

#include <QStringList>

namespace equipment {

// Two paragraphs restate rules from equipment_summaries.cpp. The zero-notice case in paragraph
// five is the Due test of revisionListed: a card dated today with notice "0" is listed from that
// day. The total shown without the euro sign in paragraph six is the incomplete total that
// valueList returns when a value does not parse.
QString helpText()
{
    // The list is built again on every call, and its order is the order in which the topic reads.
    const QStringList paragraphs = {
        QStringLiteral(
            "L'applicazione Inventario Attrezzature conserva una scheda per ogni attrezzatura e per ogni "
            "materiale didattico dell'autoscuola: simulatori, strumenti per le lezioni di teoria, arredi "
            "dell'aula, computer e ogni altro bene di cui interessi conoscere il valore e tenere sotto "
            "controllo le revisioni periodiche."),
        QStringLiteral(
            "La scheda registra il codice dell'attrezzatura, la tipologia, il valore in euro, la marca e il "
            "modello, la descrizione, il numero di matricola, l'alimentazione, le dimensioni, le modalità di "
            "utilizzo, il documento e la data di acquisto, la garanzia, la persona di contatto e il telefono "
            "dell'assistenza tecnica, la data della prossima revisione con i giorni di preavviso, la ditta "
            "fornitrice con il titolare o responsabile, il recapito preferenziale, la modalità di pagamento e "
            "le note."),
        QStringLiteral(
            "Il valore in euro si scrive con la virgola decimale, senza punti per le migliaia: quando si "
            "lascia il campo viene completato con i decimali (1500 diventa 1500,00) e un testo che non è un "
            "numero diventa 0,00. Nei giorni di preavviso si scrivono soltanto cifre; un campo lasciato vuoto "
            "diventa 0."),
        QStringLiteral(
            "La data della prossima revisione non si digita: fare clic sul campo e premere un tasto "
            "qualsiasi per aprire il calendario, scegliere il giorno e premere Importa. Il tasto Canc o il "
            "tasto di cancellazione svuota il campo."),
        QStringLiteral(
            "Il pulsante In scadenza elenca le attrezzature la cui revisione cade entro i giorni di preavviso "
            "indicati o è già scaduta; il pulsante Scadute elenca soltanto quelle la cui data di revisione è "
            "già passata. Un'attrezzatura resta in questi elenchi finché nella sua scheda non si spunta la "
            "casella \"Revisione effettuata\"; dopo la revisione conviene indicare la data della revisione "
            "successiva e togliere di nuovo il segno dalla casella. Con zero giorni di preavviso "
            "l'attrezzatura compare dal giorno stesso della revisione."),
        QStringLiteral(
            "Il pulsante Valore totale elenca tutte le attrezzature che hanno un valore e ne calcola la somma, "
            "cioè il valore complessivo dell'inventario. Se il totale compare senza il simbolo dell'euro, il "
            "valore di almeno una scheda non è un numero valido e non è stato sommato: correggerlo nella "
            "scheda."),
        QStringLiteral(
            "In ogni elenco la casella Trova cerca le righe che contengono le parole scritte, il pulsante "
            "Stampa stampa l'elenco e un doppio clic su una riga ne richiama la scheda."),
        QStringLiteral(
            "A ogni scheda si possono allegare fino a tre file, per esempio la fattura di acquisto, il "
            "certificato di garanzia o il manuale d'uso, ciascuno con una breve descrizione. I file restano "
            "dove si trovano sul disco: la scheda ne conserva il percorso."),
        QStringLiteral(
            "Per registrare una nuova attrezzatura premere il pulsante Nuovo, compilare i campi e premere "
            "Salva. Sono obbligatori il codice, la marca e il modello, il valore in euro, la data della "
            "prossima revisione e i giorni di preavviso. Per aggiornare una scheda richiamarla con i pulsanti "
            "di scorrimento o con la ricerca, modificarla e premere di nuovo Salva. Il pulsante Duplica "
            "prepara una nuova scheda con i dati di quella visualizzata, comodo per registrare attrezzature "
            "simili: il codice non deve essere per forza diverso."),
        QStringLiteral(
            "Il pulsante Trova apre la ricerca per codice, tipologia, marca e modello, descrizione, "
            "matricola, persona di contatto, ditta fornitrice, titolare, documento di acquisto o note. Il "
            "pulsante Stampa stampa su carta la scheda visualizzata e il pulsante Esporta trasferisce l'intero "
            "inventario in un file nel formato di Microsoft Excel."),
    };
    // Two CR LF pairs leave exactly one empty line between consecutive paragraphs, and no
    // separator follows the last one.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace equipment
