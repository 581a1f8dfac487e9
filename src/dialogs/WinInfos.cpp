#include "dialogs/WinInfos.h"

#include "app/App.h"
#include "dialogs/LinkOpening.h"
#include "util/WebSite.h"
#include "pieces/Catalogue.h"
#include "util/BuildStamp.h"
#include "util/Localisation.h"
#include "util/Platform.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

#ifndef BRIXOLAN_CONTACT_MAIL
#define BRIXOLAN_CONTACT_MAIL "contact@example.org"
#endif

namespace brixolan {

// ---- link controls ----------------------------------------------------------

LinkControl::LinkControl(QWidget* parent) : QLabel(parent) {
    // With no focus and no text interaction, QLabel never treats a press as the start of a
    // selection, so the press reaches mousePressEvent below.
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setWordWrap(false);
}

void LinkControl::mousePressEvent(QMouseEvent* event) {
    // Links follow the primary button only.
    if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
    // Accepting the press keeps the release for this control, wherever it ends.
    if (onMouseDown) onMouseDown();
    event->accept();
}

// The release point is in the control's own coordinates. It can lie outside the control when the
// pointer moved away after the press; the handler decides whether it counts.
void LinkControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    if (onMouseUp) onMouseUp(at.x(), at.y());
    event->accept();
}

void LinkControl::enterEvent(QEnterEvent* event) {
    // The base class runs first, then the callback.
    QLabel::enterEvent(event);
    if (onMouseEnter) onMouseEnter();
}

void LinkControl::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    if (onMouseExit) onMouseExit();
}

void LinkControl::paintEvent(QPaintEvent* event) {
    // With a painter callback the label's text is not drawn at all. The callback paints from the
    // control's top-left corner, with smooth scaling on for pictures drawn at another size.
    if (!onPaint) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    onPaint(p);
}

// ---- the about box ------------------------------------------------------------

namespace {
// Texts of the about box are sized in pixels, the unit of every geometry here.
QFont sizedFont(const QFont& base, int pixels, bool bold, bool underline = false) {
    // Italic is cleared, and bold and underline are set explicitly, so the fixed layout does not
    // inherit a style from the base font.
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(false);
    f.setUnderline(underline);
    return f;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry, int pixels,
                  bool bold, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(sizedFont(label->font(), pixels, bold));
    // Vertical centring is added to the horizontal alignment the caller passes, so the text sits
    // mid-height in a 16- or 36-pixel-high rectangle.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// WCAG's relative luminance and contrast ratio (1 to 21).
double luminance(const QColor& colour) {
    // Each sRGB channel (0 to 1) is linearised before weighting; for example 0.5 becomes about
    // 0.214.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // Adding 0.05 to both keeps the ratio finite for black: black against white gives 1.05 / 0.05
    // = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The links are blue wherever blue reads on the window (4.5 : 1, WCAG AA).
// On a dark window, where it does not, that blue is lightened toward the
// window's text colour, no further than it takes.
QColor readableBlue(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    constexpr int kSteps = 100;
    // Step 0 is pure blue (0, 0, 255) and step 100 is exactly the text colour; integer division
    // truncates each channel. On white, pure blue gives about 8.6 : 1 and is returned at once. On
    // black it gives about 2.4 : 1, so the loop goes on until a mix first reaches 4.5.
    for (int step = 0; step <= kSteps; ++step) {
        const auto toward = [step](int from, int to) { return from + (to - from) * step / kSteps; };
        const QColor colour(toward(0, text.red()), toward(0, text.green()), toward(255, text.blue()));
        if (contrastRatio(colour, window) >= 4.5) return colour;
    }
    // This is reached only when no step, the text colour included, reaches 4.5 : 1 against the
    // window; the text colour is then returned as it stands.
    return text;
}

LinkControl* makeLink(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                      Qt::Alignment alignment, bool visible) {
    auto* link = new LinkControl(parent);
    link->setObjectName(name);
    link->setText(text);
    link->setGeometry(geometry);
    // Links are 10-pixel underlined text. The computed colour goes into the Link role, and the
    // foreground role is switched to it because a QLabel paints its text in its foreground role.
    link->setFont(sizedFont(link->font(), 10, false, true));
    QPalette palette = link->palette();
    palette.setColor(QPalette::Link, readableBlue(palette));
    link->setPalette(palette);
    link->setForegroundRole(QPalette::Link);
    link->setAlignment(alignment | Qt::AlignVCenter);
    // Hidden links get the same setup and, in CreateControls, the same callbacks, so showing one
    // needs nothing more.
    link->setVisible(visible);
    return link;
}

void drawWhole(QPainter& g, const Picture& picture, qreal scale) {
    if (picture.isNull()) return; // a missing picture draws nothing
    // The image is taken from the representation picked for the device pixel ratio, then drawn
    // into the picture's logical size at the origin. At ratio 2, for instance, a 256-pixel image
    // can fill a 128-point area.
    const QImage img = picture.bestFor(scale);
    if (img.isNull()) return;
    g.drawImage(QRectF(0, 0, picture.width(), picture.height()), img, QRectF(img.rect()));
}

// The build kind and build stamp joined by " - " are used both in the version tooltip and in the
// mail subject.
QString buildNote() { return Fncts::TypeCompil() + QStringLiteral(" - ") + Fncts::BuildStamp(); }

// Only an address whose scheme is https passes; any other scheme, or none, fails.
bool isHttps(const QString& address) { return QUrl(address).scheme() == QLatin1String("https"); }
} // namespace

WinInfos::WinInfos(QWidget* parent) : DialogFrame(parent) {
    // The box registers itself as the open about box; the destructor's gone() undoes this.
    OpenDialog<WinInfos>::opened(this);
    // The frame's title and 430 by 480 size are set before the controls are placed at fixed
    // coordinates inside it.
    Layout();
    CreateControls();
}

WinInfos::~WinInfos() {
    OpenDialog<WinInfos>::gone(this);
}

WinInfos* WinInfos::current() { return OpenDialog<WinInfos>::current(); }

WinInfos& WinInfos::get() { return OpenDialog<WinInfos>::get(); }

QString WinInfos::webAddress() { return WebSite::Origin(); }
QString WinInfos::mailAddress() { return QStringLiteral(BRIXOLAN_CONTACT_MAIL); }
QString WinInfos::platformAddress() { return QStringLiteral("https://www.qt.io/"); }

QUrl WinInfos::mailUrl(const QString& address) {
    const QString subject = QStringLiteral("A propos de Brixolan v.") + App::ShortVersion() + QLatin1Char(' ') +
                            buildNote();
    // The address and subject are percent-encoded separately and joined by hand, so a space in the
    // subject becomes %20 and the "?" stays the only query separator. StrictMode makes a malformed
    // result an invalid URL rather than a guessed one.
    const QByteArray encoded = QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(address) +
                               QByteArrayLiteral("?Subject=") + QUrl::toPercentEncoding(subject);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

void WinInfos::Layout() {
    setFrame(Localisation::Menu_AppleApropos(), kWidth, kHeight);
}

void WinInfos::CreateControls() {
    // "v.0.0.0" is a placeholder; Event_Opening writes the real version each time the box opens.
    m_staticTextVersion = makeLabel(this, QStringLiteral("StaticTextVersion"), QStringLiteral("v.0.0.0"),
                                    QRect(310, 151, 100, 16), 10, true, Qt::AlignRight);
    m_stTextCopRight = makeLabel(this, QStringLiteral("StTextCopRight"), Localisation::Infos_StTextCopRight(),
                                 QRect(20, 179, 390, 16), 10, false, Qt::AlignHCenter);

    m_texteInfo = new QTextEdit(this);
    m_texteInfo->setObjectName(QStringLiteral("TexteInfo"));
    {
        // The rules text reads black on white whatever the desktop theme.
        QPalette pal = m_texteInfo->palette();
        // All three colour groups are set, so the text stays black on white also when the window
        // is inactive or the control is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Base, Qt::white);
            pal.setColor(group, QPalette::Text, Qt::black);
        }
        m_texteInfo->setPalette(pal);
    }
    // With rich text off, pasted or set text is never interpreted as markup.
    m_texteInfo->setAcceptRichText(false);
    m_texteInfo->setPlainText(Localisation::Infos_Texte());
    m_texteInfo->setGeometry(20, 205, 390, 162);
    // The rules scroll: they take the desktop's font at the player's size,
    // where the fixed-size window around them keeps its 12 pixels.
    m_texteInfo->setFont(QApplication::font());
    m_texteInfo->setReadOnly(true);
    m_texteInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_texteInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_texteInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_texteInfo->setLineWrapMode(QTextEdit::WidgetWidth);
    // Tab moves focus to the next control instead of being taken by the text field.
    m_texteInfo->setTabChangesFocus(true);

    m_boutonOk = new QPushButton(Localisation::Btn_Ok(), this);
    m_boutonOk->setObjectName(QStringLiteral("BoutonOk"));
    m_boutonOk->setGeometry(336, 440, 74, 20);
    connect(m_boutonOk, &QPushButton::clicked, this, &WinInfos::BoutonOk_Pressed);

    m_staticTextNomProg = makeLabel(this, QStringLiteral("StaticTextNomProg"), QStringLiteral("Brixolan"),
                                    QRect(111, 139, 208, 36), 16, true, Qt::AlignHCenter);

    // These are two rows of the same two links. Web2 and Email2 at y 375 are shown; Web1 and
    // Email1 at y 390 are created hidden but are wired the same way below.
    m_web2 = makeLink(this, QStringLiteral("Web2"), webAddress(), QRect(20, 375, 190, 12), Qt::AlignLeft, true);
    m_web1 = makeLink(this, QStringLiteral("Web1"), webAddress(), QRect(20, 390, 190, 12), Qt::AlignLeft, false);
    m_email2 = makeLink(this, QStringLiteral("Email2"), mailAddress(), QRect(250, 375, 160, 12), Qt::AlignRight, true);
    m_email1 = makeLink(this, QStringLiteral("Email1"), mailAddress(), QRect(250, 390, 160, 12), Qt::AlignRight, false);

    // The logo area draws a picture instead of text and is bound as a link below.
    m_canvDevLogo = new LinkControl(this);
    m_canvDevLogo->setObjectName(QStringLiteral("CanvDevLogo"));
    m_canvDevLogo->setGeometry(20, 439, 148, 22);
    m_canvDevLogo->onPaint = [this](QPainter& g) { CanvDevLogo_Paint(g); };

    // The icon area only paints: it is not passed to bind, so it has no mouse callbacks.
    m_canvIcon = new LinkControl(this);
    m_canvIcon->setObjectName(QStringLiteral("CanvIcon"));
    m_canvIcon->setGeometry(151, 14, 128, 128);
    m_canvIcon->onPaint = [this](QPainter& g) { CanvIcon_Paint(g); };

    createLabBlockUI();

    // Member pointers let one lambda wire all five links. A press sets that link's own flag, a
    // release hands its point to that link's handler, and entering and leaving switch the cursor.
    const auto bind = [this](LinkControl* c, bool WinInfos::*flag, void (WinInfos::*up)(int, int)) {
        c->onMouseDown = [this, flag] { this->*flag = true; };
        c->onMouseUp = [this, up](int x, int y) { (this->*up)(x, y); };
        c->onMouseEnter = [this, c] { Link_MouseEnter(c); };
        c->onMouseExit = [this, c] { Link_MouseExit(c); };
    };
    bind(m_web2, &WinInfos::OnWeb2, &WinInfos::Web2_MouseUp);
    bind(m_web1, &WinInfos::OnWeb1, &WinInfos::Web1_MouseUp);
    bind(m_email2, &WinInfos::OnEmail2, &WinInfos::Email2_MouseUp);
    bind(m_email1, &WinInfos::OnEmail1, &WinInfos::Email1_MouseUp);
    bind(m_canvDevLogo, &WinInfos::OnDevLogo, &WinInfos::CanvDevLogo_MouseUp);

    // Only the text and the OK button are chained, because the links take no focus.
    setTabOrder(m_texteInfo, m_boutonOk);
}

QPushButton* WinInfos::defaultButton() const { return m_boutonOk; }

void WinInfos::Event_Opening() {
    adjustControls();
    beginModal();
    // The about box keeps the place its frame gives it: centred over its parent.
    // The rules, then the licence of the pictures and sounds on a line of its own.
    m_texteInfo->setPlainText(Localisation::Infos_Texte() + QLatin1Char('\n') +
                              Localisation::Infos_LicenceImgSons());
    m_staticTextVersion->setText(QStringLiteral("v.") + App::ShortVersion());
    m_staticTextVersion->setToolTip(buildNote());
    // LongVersion is put directly in front of the localised notice; no separator is added here.
    m_stTextCopRight->setText(App::LongVersion() + Localisation::Infos_StTextCopRight());
    // Clears any press left from an earlier showing, so a release alone does not open a link.
    OnWeb1 = OnWeb2 = OnEmail1 = OnEmail2 = OnDevLogo = false;
}

void WinInfos::BoutonOk_Pressed() { FermeFentr(); }

void WinInfos::Link_MouseEnter(QWidget* control) {
    // A disabled link keeps its current cursor; leaving sets the arrow in every case.
    if (control->isEnabled()) control->setCursor(Qt::PointingHandCursor);
}

void WinInfos::Link_MouseExit(QWidget* control) { control->setCursor(Qt::ArrowCursor); }

bool WinInfos::releaseOn(bool& flag, QWidget* control, int x, int y) {
    // With no pending press on this link, a release that began elsewhere does nothing. Otherwise
    // the flag is cleared and the cursor reset before the hit test, whether or not the release
    // lands inside; for a 190 by 12 link, (190, 12) counts and (191, 5) does not.
    if (!flag) return false;
    flag = false;
    control->setCursor(Qt::ArrowCursor);
    // Both edges count as inside.
    return x >= 0 && x <= control->width() && y >= 0 && y <= control->height();
}

void WinInfos::openWeb() {
    // A click opens the site only when its address is https; otherwise nothing happens.
    if (isHttps(webAddress())) LinkOpening::open(QUrl(webAddress()));
}

void WinInfos::openMail(const QString& address) { LinkOpening::open(mailUrl(address)); }

// Each label opens the very address it shows, a constant of the build.
void WinInfos::Web2_MouseUp(int x, int y) {
    if (releaseOn(OnWeb2, m_web2, x, y)) openWeb();
}
void WinInfos::Web1_MouseUp(int x, int y) {
    if (releaseOn(OnWeb1, m_web1, x, y)) openWeb();
}
void WinInfos::Email2_MouseUp(int x, int y) {
    if (releaseOn(OnEmail2, m_email2, x, y)) openMail(mailAddress());
}
void WinInfos::Email1_MouseUp(int x, int y) {
    if (releaseOn(OnEmail1, m_email1, x, y)) openMail(mailAddress());
}
void WinInfos::CanvDevLogo_MouseUp(int x, int y) {
    if (releaseOn(OnDevLogo, m_canvDevLogo, x, y)) LinkOpening::open(QUrl(platformAddress()));
}

// The control's device pixel ratio is passed so drawWhole can take the representation suited to
// that screen.
void WinInfos::CanvIcon_Paint(QPainter& g) { drawWhole(g, Pictures::IconApp_128(), m_canvIcon->devicePixelRatioF()); }

void WinInfos::CanvDevLogo_Paint(QPainter& g) {
    // The logo variant is chosen on each paint from the display's dark-mode setting.
    const Picture& logo = Platform::display().darkMode() ? Pictures::Zuno_Logo_Dm() : Pictures::Zuno_Logo_Lm();
    drawWhole(g, logo, m_canvDevLogo->devicePixelRatioF());
}

} // namespace brixolan
