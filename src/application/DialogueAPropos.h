// The About box: the version line and the credit text, the author's web page
// and mail address, each opened by the desktop's default program. It keeps no
// settings and is centred on the screen the first time it is shown in a run.
#pragma once

#include <QDialog>
#include <QLabel>

#include "plateforme/Differe.h"

namespace cyc {

class Application;

// A label that answers a click, drawn as a link.
class EtiquetteLien : public QLabel
{
    Q_OBJECT
public:
    explicit EtiquetteLien(const QString& texte, QWidget* parent);

signals:
    void clique();

protected:
    void mouseReleaseEvent(QMouseEvent* evenement) override;
};

class DialogueAPropos : public Differee<QDialog>
{
    Q_OBJECT
public:
    explicit DialogueAPropos(Application& application);

    Application& app;

    // Set by the build.
    static QString adresseWeb();
    static QString adresseCourriel();
    static QString ligneVersion();

protected:
    // Built on the first showing: the About box holds no settings.
    void construitControles() override;
    void showEvent(QShowEvent* evenement) override;
    // The version and credit lines in the new language.
    void changeEvent(QEvent* evenement) override;

private:
    // The version line and the credit text, in the language in use.
    void montreVersion();
    // The links handed to the desktop's browser and mail program.
    void ouvreSiteWeb();
    void ecritCourriel();

    QLabel* version_ = nullptr;
    bool dejaMontre_ = false;
};

} // namespace cyc
