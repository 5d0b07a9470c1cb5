// SPDX-License-Identifier: GPL-3.0-or-later
// The recommend-by-e-mail window: its widgets, texts, keys and the send link.

#include "FCalcolatriceEMail.h"
#include "Global.h"
#include "Immagine.h"
#include "Immagini.h"

#include "components/HighlightLabel.h"
#include "config/Catalogo.h"
#include "config/Configurazione.h"
#include "platform/Servizi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Builds the dialog that invites the user to recommend the program. It holds a logo, a navy title,
// a read-only memo, a mail icon and an underlined link that both send the message, a close button,
// and a bare panel that holds focus. The constructor sets no language texts: showEvent calls
// FormShow, whose Imposta_Lingua fills them, shrinks the memo font to fit and builds the message
// body. If the language cannot be found, FormShow shows an error and ends the application. The
// dialog filters events for the whole application from construction to destruction but handles
// keys only for widgets in its own window. The configuration and the language name are held by
// reference, so both must outlive the dialog.
const QColor NAVY(0, 0, 0x80);

// Only one palette role is set, so the same helper colours a label's text, the memo's text and the
// memo's background.
void Colore_Testo(QWidget* Widget, QPalette::ColorRole Ruolo, const QColor& Colore) {
    QPalette Tavolozza = Widget->palette();
    Tavolozza.setColor(Ruolo, Colore);
    Widget->setPalette(Tavolozza);
}

} // namespace

TfrmCalcolatriceEmail::TfrmCalcolatriceEmail(TServizi& Servizi,
                                             const TConfigurazione& Configurazione,
                                             const std::string& Lingua_attuale, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      Servizi_(Servizi), Configurazione_(Configurazione), Lingua_attuale_(Lingua_attuale) {
    setObjectName("frmCalcolatriceEmail");
    setWindowTitle(Testo_Catalogo(CAPTION_EMAIL));
    setFont(Carattere_Finestra(8, false));
    setFixedSize(376, 161);
    setAutoFillBackground(true);
    QPalette Bianco = palette();
    Bianco.setColor(QPalette::Window, Qt::white);
    setPalette(Bianco);

    imgSplash = new QLabel(this);
    imgSplash->setObjectName("imgSplash");
    imgSplash->setGeometry(0, 6, 145, 101);
    imgSplash->setAlignment(Qt::AlignCenter);
    // The logo is drawn at 135 by 101 and centred in a label 145 wide.
    Mostra_Immagine(imgSplash, "LOGO", {135, 101});

    lblTitolo = new QLabel(this);
    lblTitolo->setObjectName("lblTitolo");
    // The title is only placed here; its size follows its text through adjustSize in
    // Imposta_Lingua.
    lblTitolo->move(152, 6);
    lblTitolo->setFont(Carattere_Finestra(8, true));
    Colore_Testo(lblTitolo, QPalette::WindowText, NAVY);

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    // Down to just above the link: the wrapped lines need the room.
    Memo->setGeometry(153, 23, 220, 92);
    Memo->setReadOnly(true);
    Memo->setFocusPolicy(Qt::NoFocus);
    Memo->setFrameStyle(QFrame::NoFrame);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->document()->setDocumentMargin(0);
    Colore_Testo(Memo, QPalette::Text, NAVY);
    // The white base matches the dialog's white window colour, so the memo shows no box of its
    // own.
    Colore_Testo(Memo, QPalette::Base, Qt::white);

    imgChiuso = new TImmagine(this);
    imgChiuso->setObjectName("imgChiuso");
    imgChiuso->setGeometry(152, 118, 18, 18);
    Mostra_Immagine(imgChiuso, "imgMail", {18, 18});
    imgChiuso->setCursor(Qt::PointingHandCursor);
    // A click on the mail icon sends, the same as the link.
    connect(imgChiuso, &TImmagine::Click, this, &TfrmCalcolatriceEmail::hglInviaEMailClick);

    hglInviaEMail = new THighlightLabel(this);
    hglInviaEMail->setObjectName("hglInviaEMail");
    hglInviaEMail->move(173, 117);
    QFont Link = Carattere_Finestra(12, true);
    Link.setUnderline(true);
    hglInviaEMail->setFont(Link);
    hglInviaEMail->Imposta_Colore_Testo(Qt::blue);
    hglInviaEMail->HighlightColor = Qt::red;
    hglInviaEMail->setCursor(Qt::PointingHandCursor);
    // No signal of the link is connected; its mouse release reaches eventFilter, which sends.
    hglInviaEMail->installEventFilter(this);

    pnlFocus = new QWidget(this);
    pnlFocus->setObjectName("pnlFocus");
    pnlFocus->setGeometry(3, 126, 105, 26);
    // This panel has no visible content; FormShow gives it the focus.
    pnlFocus->setFocusPolicy(Qt::StrongFocus);

    // The close button comes from a shared helper, at the bottom right.
    btnChiudi = Crea_Pulsante_Chiudi(*this, this, {317, 137, 57, 22});

    // The filter is application-wide because key presses go to whichever child has focus; the
    // destructor removes it.
    qApp->installEventFilter(this);
}

TfrmCalcolatriceEmail::~TfrmCalcolatriceEmail() {
    qApp->removeEventFilter(this);
}

bool TfrmCalcolatriceEmail::Imposta_Lingua() {
    const std::optional<TLingua> Lingua = Cerca_Lingua(Lingua_attuale_);
    if (!Lingua) return false;
    const TTestiEMail& T = Testi_EMail(*Lingua);
    lblTitolo->setText(Testo_Catalogo(T.lblTitolo_Caption));
    // adjustSize follows each text, since these widgets were only moved, not sized.
    lblTitolo->adjustSize();
    btnChiudi->setText(Testo_Catalogo(T.btnChiudi_Caption));
    hglInviaEMail->setText(Testo_Catalogo(T.hglInviaEMail_Caption));
    hglInviaEMail->adjustSize();
    // Clearing first keeps lines from piling up when the language is applied again.
    Memo->clear();
    for (std::string_view Riga : T.Memo_Righe)
        Memo->appendPlainText(Testo_Catalogo(Riga));
    // The cursor goes back to the start so the memo shows its first line.
    Memo->moveCursor(QTextCursor::Start);
    Adatta_Memo();
    // The body is built from the same texts and the configured link, and kept for sending.
    Testo_Messaggio_ = QString::fromStdString(Corpo_EMail(T, Configurazione_.LINK_E_MAIL));
    for (QWidget* Widget : {static_cast<QWidget*>(lblTitolo), static_cast<QWidget*>(btnChiudi),
                            static_cast<QWidget*>(hglInviaEMail)})
        Widget->setAccessibleName(Widget->property("text").toString().remove(u'&'));
    Memo->setAccessibleName(lblTitolo->text());
    // The icon takes the link's name because it sends the same message.
    imgChiuso->setAccessibleName(hglInviaEMail->text());
    return true;
}

// The window's font runs wider than the one the memo was sized for: a smaller size keeps every
// line of the invitation in view rather than behind a scroll.
void TfrmCalcolatriceEmail::Adatta_Memo() {
    QFont Font = font();
    const QString Testo = Memo->toPlainText();
    const QRect Spazio(0, 0, Memo->viewport()->width(), 100000);
    // The font shrinks one pixel at a time until the wrapped text fits, never below 9. The tall
    // measuring rectangle keeps the measured height from being cut. For example, if the text needs
    // 104 pixels at size 12 and 90 at size 11 in a 92-pixel viewport, the font stops at 11. A font
    // sized in points gives pixelSize() -1, and the loop does not run.
    while (Font.pixelSize() > 9 &&
           QFontMetrics(Font).boundingRect(Spazio, Qt::TextWordWrap, Testo).height() >
               Memo->viewport()->height())
        Font.setPixelSize(Font.pixelSize() - 1);
    Memo->setFont(Font);
}

void TfrmCalcolatriceEmail::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // FormShow runs after the base class has handled the show.
    FormShow();
}

void TfrmCalcolatriceEmail::FormShow() {
    if (!Imposta_Lingua()) {
        // When the language is missing, the error box is shown, the event loop is told to exit
        // with 0 and the dialog is rejected.
        Messaggio_Errore(Servizi_.Dialoghi,
                         QString::fromStdString(Testo_Errore_Lingua(Lingua_attuale_)));
        QCoreApplication::exit(0);
        reject();
        return;
    }
    // No visible control shows a focus mark, and the memo does not scroll by the keys.
    pnlFocus->setFocus();
}

void TfrmCalcolatriceEmail::hglInviaEMailClick() {
    // No address is given, so Invia_EMail adds no recipient. Errors go to the error box instead of
    // being thrown, so accept always follows.
    Invia_EMail_Semplice(Servizi_.Posta, Servizi_.Dialoghi,
                         QString::fromStdString(Configurazione_.NOME_PROGRAMMA), QString(),
                         QString::fromStdString(Configurazione_.OGGETTO_EMAIL), Testo_Messaggio_,
                         QString(), true);
    accept();
}

bool TfrmCalcolatriceEmail::eventFilter(QObject* Oggetto, QEvent* Evento) {
    // A release on the link sends the message and is consumed.
    if (Oggetto == hglInviaEMail && Evento->type() == QEvent::MouseButtonRelease) {
        hglInviaEMailClick();
        return true;
    }
    // Every event other than a key press goes on to QDialog.
    if (Evento->type() != QEvent::KeyPress) return QDialog::eventFilter(Oggetto, Evento);
    auto* Widget = qobject_cast<QWidget*>(Oggetto);
    // Keys meant for other windows pass through untouched.
    if (Widget == nullptr || Widget->window() != this) return false;
    // Keys in this window go to Tasti_Finestra_Secondaria, whose result decides whether the press
    // is consumed.
    return Tasti_Finestra_Secondaria(*this, *static_cast<QKeyEvent*>(Evento), Servizi_.Guida,
                                     Servizi_.Dialoghi);
}
