/*
 * Builds three fixed-size dialogs (the help guide, the about box and the splash) and LinkLabel, a
 * label that looks and acts like a hyperlink. Each dialog calls ensurePictures, sets its title and
 * size through window_setup, and assembles labels and links in box layouts. Each one wires both
 * its picture link and its text link to one lnkWebClick slot, which passes a file path, mailto
 * target or web address to shell::open. setTopic finds its widgets by the object names the
 * constructor gives them. openHelp shows the guide modally with the topic chosen for the calling
 * class.
 */
#include "help_windows.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/help_texts.h"
#include "app/product.h"
#include "output/pictures.h"
#include "platform/environment.h"
#include "platform/shell.h"
#include "widgets/window_setup.h"

// Colours a LinkLabel shows at rest and while the left button is held on it; the press and release
// handlers switch between them.
const QColor LinkLabel::kNormal = QColor(0x00, 0x00, 0x8B);
const QColor LinkLabel::kPressed = QColor(0xFF, 0xA5, 0x00);

namespace {

// A LinkLabel showing only an icon rendered square at size pixels, so it is clicked like the text
// link beside it.
LinkLabel* pictureLink(QWidget* parent, const QString& name, const QString& picture, int size)
{
    auto* link = new LinkLabel(parent);
    link->setObjectName(name);
    link->setPixmap(QIcon(picture).pixmap(size, size));
    return link;
}

QLabel* picture(QWidget* parent, const QString& name, const QString& resource, const QSize& size)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(QIcon(resource).pixmap(size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The button closes the dialog through accept; openHelp does not look at exec's result.
QPushButton* closeButton(QDialog* dialog)
{
    auto* button = new QPushButton(QStringLiteral("Chiudi"), dialog);
    button->setObjectName(QStringLiteral("btnChiudi"));
    button->setMinimumWidth(90);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

LinkLabel::LinkLabel(QWidget* parent, const QString& text) : QLabel(text, parent)
{
    // The colour is kept in the palette's WindowText role, which colour() reads back.
    setCursor(Qt::PointingHandCursor);
    setColour(kNormal);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
}

QColor LinkLabel::colour() const { return palette().color(QPalette::WindowText); }

void LinkLabel::setColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Only the left button turns the link to the pressed colour; the base class still receives
    // every press.
    if (event->button() == Qt::LeftButton) setColour(kPressed);
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // After base handling, only a left release restores the normal colour. It emits clicked only
    // if the pointer is still inside the label, so dragging off cancels the click.
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    setColour(kNormal);
    if (rect().contains(event->position().toPoint())) emit clicked();
}

// ---------------------------------------------------------------------------------------------

TfrmGuida::TfrmGuida(QWidget* owner) : QDialog(owner)
{
    ensurePictures();
    setObjectName(QStringLiteral("TfrmGuida"));
    window_setup::makeFixedDialog(this, QStringLiteral(" Guida all'utilizzo del software"), QSize(670, 572));

    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setStyleSheet(QStringLiteral("font: bold 13pt 'DejaVu Sans'; color: crimson;"));
    title->setWordWrap(true);

    auto* text = new QTextEdit(this);
    text->setObjectName(QStringLiteral("txtGuida"));
    text->setReadOnly(true);
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setStyleSheet(QStringLiteral("QTextEdit { font: 10pt 'DejaVu Sans'; background: #fffef8; }"));
    text->document()->setDocumentMargin(12);

    auto* pdfPicture = pictureLink(this, QStringLiteral("imgPdf"), QStringLiteral(":/pictures/pdf.svg"), 28);
    auto* link = new LinkLabel(this, QStringLiteral("Visualizza guida in formato PDF"));
    link->setObjectName(QStringLiteral("lnkWeb"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(title);
    // Stretch factor 1: the text area takes all the height the title and the bottom row leave.
    layout->addWidget(text, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(pdfPicture);
    bottom->addWidget(link);
    bottom->addStretch(1);
    bottom->addWidget(closeButton(this));
    layout->addLayout(bottom);

    // The text link and the PDF picture both open the same file.
    connect(link, &LinkLabel::clicked, this, &TfrmGuida::lnkWebClick);
    connect(pdfPicture, &LinkLabel::clicked, this, &TfrmGuida::lnkWebClick);
}

void TfrmGuida::setTopic(const QString& title, const QString& text)
{
    // These lookups depend on the object names set in the constructor; renaming either child there
    // leaves findChild returning null.
    findChild<QLabel*>(QStringLiteral("lblTitolo"))->setText(title);
    QString shown = text;
    // Help texts may carry CR LF endings; only the LF is kept for the plain-text view.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    findChild<QTextEdit*>(QStringLiteral("txtGuida"))->setPlainText(shown);
}

// shell::open receives the path of Guida.pdf in the program folder.
void TfrmGuida::lnkWebClick() { shell::open(environment::pathInProgramFolder(QStringLiteral("Guida.pdf"))); }

// With no topic for callerClass the guide opens with an empty title and text; the dialog lives on
// the stack and exec blocks until it closes.
void openHelp(QWidget* owner, const QString& callerClass)
{
    TfrmGuida window(owner);
    if (const help::Topic* topic = help::topicFor(callerClass)) window.setTopic(topic->title, topic->text);
    window.exec();
}

// ---------------------------------------------------------------------------------------------

TfrmInfo::TfrmInfo(QWidget* owner) : QDialog(owner)
{
    ensurePictures();
    setObjectName(QStringLiteral("TfrmInfo"));
    window_setup::makeFixedDialog(this, QStringLiteral(" Informazioni su Rotamia"), QSize(473, 579));
    // The type selector matches only this dialog's class, so its child labels keep their own
    // backgrounds.
    setStyleSheet(QStringLiteral("TfrmInfo { background: #ffffff; }"));

    auto* logo = picture(this, QStringLiteral("imgLogo"), QStringLiteral(":/pictures/logo.svg"), QSize(208, 160));
    auto* name = new QLabel(product::kName + QStringLiteral(" - Gestione dell'autoscuola"), this);
    name->setObjectName(QStringLiteral("lblProdotto"));
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet(QStringLiteral("font: bold 16pt 'DejaVu Sans'; color: #1d3c6e;"));
    auto* notice1 = picture(this, QStringLiteral("imgAvviso1"), QStringLiteral(":/pictures/notice_office.svg"),
                            QSize(420, 70));
    auto* notice2 = picture(this, QStringLiteral("imgAvviso2"), QStringLiteral(":/pictures/notice_data.svg"),
                            QSize(420, 70));
    auto* contact = new QLabel(QStringLiteral("Per informazioni e assistenza scrivere a:"), this);
    contact->setObjectName(QStringLiteral("lblContatto"));
    auto* envelope = pictureLink(this, QStringLiteral("imgEmail"), QStringLiteral(":/pictures/email.svg"), 28);
    auto* link = new LinkLabel(this, product::kMailAddress);
    link->setObjectName(QStringLiteral("lnkWeb"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 14);
    layout->setSpacing(10);
    layout->addWidget(logo);
    layout->addWidget(name);
    layout->addWidget(notice1);
    layout->addWidget(notice2);
    // The stretch pushes the contact lines and the button to the bottom when the dialog is taller
    // than its contents.
    layout->addStretch(1);
    layout->addWidget(contact, 0, Qt::AlignHCenter);
    auto* mail = new QHBoxLayout;
    mail->addStretch(1);
    mail->addWidget(envelope);
    mail->addWidget(link);
    mail->addStretch(1);
    layout->addLayout(mail);
    layout->addSpacing(6);
    layout->addWidget(closeButton(this), 0, Qt::AlignRight);

    connect(link, &LinkLabel::clicked, this, &TfrmInfo::lnkWebClick);
    connect(envelope, &LinkLabel::clicked, this, &TfrmInfo::lnkWebClick);
}

// A mailto target with the product address, a subject and an opening line of body already filled
// in, passed to shell::open by lnkWebClick.
QString TfrmInfo::mailTarget()
{
    return QStringLiteral("mailto:") + product::kMailAddress + QStringLiteral("?subject=") +
           QStringLiteral("Software Rotamia") + QStringLiteral("&body=") +
           QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:");
}

void TfrmInfo::lnkWebClick() { shell::open(mailTarget()); }

// ---------------------------------------------------------------------------------------------

TfrmSplash::TfrmSplash(QWidget* owner) : QDialog(owner)
{
    ensurePictures();
    setObjectName(QStringLiteral("TfrmSplash"));
    window_setup::makeFixedDialog(this, QStringLiteral(" Rotamia - Un prodotto ") + product::kVendor,
                                  QSize(661, 467));
    // Only the splash is centred on its owner; the other two dialogs do not ask for it.
    window_setup::centreOnOwner(this, owner);
    setStyleSheet(QStringLiteral("TfrmSplash { background: #ffffff; }"));

    auto* image = picture(this, QStringLiteral("imgProdotto"), QStringLiteral(":/pictures/splash.svg"),
                          QSize(640, 340));
    auto* globe = pictureLink(this, QStringLiteral("imgWeb"), QStringLiteral(":/pictures/web.svg"), 28);
    auto* link = new LinkLabel(this, product::kWebAddress);
    link->setObjectName(QStringLiteral("lnkWeb"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 14, 12);
    // The picture takes the stretch, so any extra height goes to it rather than to the bottom row.
    layout->addWidget(image, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(globe);
    bottom->addWidget(link);
    bottom->addStretch(1);
    auto* version = new QLabel(QStringLiteral("Versione ") + product::version(), this);
    version->setObjectName(QStringLiteral("lblVersione"));
    version->setStyleSheet(QStringLiteral("color: #455a64;"));
    bottom->addWidget(version);
    bottom->addSpacing(16);
    bottom->addWidget(closeButton(this));
    layout->addLayout(bottom);

    connect(link, &LinkLabel::clicked, this, &TfrmSplash::lnkWebClick);
    connect(globe, &LinkLabel::clicked, this, &TfrmSplash::lnkWebClick);
}

// Opens the same web address the link shows as its text.
void TfrmSplash::lnkWebClick() { shell::open(product::kWebAddress); }
