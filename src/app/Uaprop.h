// The About box: the version line and the credit text, the author's web page
// and mail address, each opened by the desktop's default program. It keeps no
// settings and is centred on the screen the first time it is shown in a run.
#pragma once

#include <QDialog>
#include <QLabel>

class QPushButton;

namespace cyc {

class Application;

// A label that answers a click, drawn as a link.
class EtiquetteLien : public QLabel
{
    Q_OBJECT
public:
    explicit EtiquetteLien(const QString& texte, QWidget* parent);

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent* evenement) override;
};

class TFaprop : public QDialog
{
    Q_OBJECT
public:
    explicit TFaprop(Application& application);

    Application& app;
    QLabel* Image2;
    QLabel* Label1;
    EtiquetteLien* Label2;
    EtiquetteLien* Label3;
    QPushButton* Button1;
    QLabel* Image1;

    // Set by the build.
    static QString adresseWeb();
    static QString adresseCourriel();
    static QString ligneVersion();

    void FormCreate();
    void Label2Click();
    void Label3Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    bool dejaMontre_ = false;
};

} // namespace cyc
