#pragma once

// The about box: icon, name, version, legal notice, the rules text, links to
// the maker's site and mail address, and the development platform's logo.

#include "dialogs/DialogFrame.h"

#include <QLabel>
#include <QUrl>
#include <functional>

class QPushButton;
class QTextEdit;

namespace brixolan {

// A label or a picture area that acts as a link: it reports its presses,
// releases (with the release point in its own coordinates), entering and
// leaving; when given a painter it draws that instead of its text.
class LinkControl : public QLabel {
    Q_OBJECT
public:
    explicit LinkControl(QWidget* parent);
    std::function<void()> onMouseDown;
    std::function<void(int x, int y)> onMouseUp;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;
    std::function<void(QPainter&)> onPaint;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class WinInfos : public DialogFrame {
    Q_OBJECT
public:
    explicit WinInfos(QWidget* parent = nullptr);
    ~WinInfos() override;

    // The open about box, or a new one.
    static WinInfos& get();
    // The open about box, nullptr when there is none.
    static WinInfos* current();

    static constexpr int kWidth = 430;
    static constexpr int kHeight = 480;

    // Press flags of the five links: a press awaits its release.
    bool OnWeb1 = false;
    bool OnEmail1 = false;
    bool OnEmail2 = false;
    bool OnWeb2 = false;
    bool OnDevLogo = false;

    QLabel* StaticTextVersion() const { return m_staticTextVersion; }
    QLabel* StTextCopRight() const { return m_stTextCopRight; }
    QTextEdit* TexteInfo() const { return m_texteInfo; }
    QPushButton* BoutonOk() const { return m_boutonOk; }
    QLabel* StaticTextNomProg() const { return m_staticTextNomProg; }
    LinkControl* Web2() const { return m_web2; }
    LinkControl* Web1() const { return m_web1; }
    LinkControl* Email2() const { return m_email2; }
    LinkControl* Email1() const { return m_email1; }
    LinkControl* CanvDevLogo() const { return m_canvDevLogo; }
    LinkControl* CanvIcon() const { return m_canvIcon; }

    void BoutonOk_Pressed();
    // One body for the five links.
    void Link_MouseEnter(QWidget* control);
    void Link_MouseExit(QWidget* control);
    void Web2_MouseDown() { OnWeb2 = true; }
    void Web1_MouseDown() { OnWeb1 = true; }
    void Email2_MouseDown() { OnEmail2 = true; }
    void Email1_MouseDown() { OnEmail1 = true; }
    void CanvDevLogo_MouseDown() { OnDevLogo = true; }
    void Web2_MouseUp(int x, int y);
    void Web1_MouseUp(int x, int y);
    void Email2_MouseUp(int x, int y);
    void Email1_MouseUp(int x, int y);
    void CanvDevLogo_MouseUp(int x, int y);
    void CanvIcon_Paint(QPainter& g);
    void CanvDevLogo_Paint(QPainter& g);

    // The fixed addresses: the maker's site, the contact mail address and the
    // development platform's site.
    static QString webAddress();
    static QString mailAddress();
    static QString platformAddress();
    // The mail link for that address, with the about box's subject.
    static QUrl mailUrl(const QString& address);

    QPushButton* defaultButton() const override;

protected:
    void Event_Opening() override;

private:
    void Layout();
    void CreateControls();
    // Clears the press flag; true when the release falls on the control.
    bool releaseOn(bool& flag, QWidget* control, int x, int y);
    void openWeb();
    void openMail(const QString& address);

    QLabel* m_staticTextVersion = nullptr;
    QLabel* m_stTextCopRight = nullptr;
    QTextEdit* m_texteInfo = nullptr;
    QPushButton* m_boutonOk = nullptr;
    QLabel* m_staticTextNomProg = nullptr;
    LinkControl* m_web2 = nullptr;
    LinkControl* m_web1 = nullptr;
    LinkControl* m_email2 = nullptr;
    LinkControl* m_email1 = nullptr;
    LinkControl* m_canvDevLogo = nullptr;
    LinkControl* m_canvIcon = nullptr;
};

} // namespace brixolan
