// A window of plain Qt widgets in the colours the desktop theme gives them:
// none of the program's own palette or drawing. The dark theme test shows it
// first, to see that the theme it sets is really taken up.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tavro theme probe"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("The desktop theme's colours")));
    layout->addWidget(new QPushButton(QStringLiteral("Button")));
    window.resize(240, 160);
    window.show();
    return QApplication::exec();
}
