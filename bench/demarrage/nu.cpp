// The yardstick of the start-up benchmark: the least a Qt Widgets program of
// this kind does before its window is on screen. A main window, a tool bar of
// nine buttons and a surface that paints three curves.
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <QWidget>

#include <cmath>
#include <numbers>

namespace {

class Courbes : public QWidget
{
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const int milieu = height() / 2;
        p.drawLine(0, milieu, width(), milieu);
        const QColor couleurs[] = {Qt::red, Qt::blue, Qt::darkGreen};
        const double periodes[] = {23, 28, 33};
        for (int c = 0; c < 3; ++c) {
            QPainterPath chemin;
            for (int x = 0; x <= width(); ++x) {
                const double jour = 31.0 * x / width();
                const double y =
                    milieu - (height() / 3.0) * std::sin(2 * std::numbers::pi * jour / periodes[c]);
                if (x == 0)
                    chemin.moveTo(x, y);
                else
                    chemin.lineTo(x, y);
            }
            p.setPen(couleurs[c]);
            p.drawPath(chemin);
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenetre;
    fenetre.setWindowTitle(QStringLiteral("Nu"));
    auto* barre = new QToolBar(&fenetre);
    fenetre.addToolBar(Qt::LeftToolBarArea, barre);
    for (int i = 1; i <= 9; ++i)
        barre->addAction(QString::number(i));
    fenetre.setCentralWidget(new Courbes);
    fenetre.resize(632, 339);
    fenetre.show();
    return QApplication::exec();
}
