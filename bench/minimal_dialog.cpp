// The yardstick for the program's start-up: a plain Qt dialog of the quiz
// window's size with the same kinds of controls (eight radio buttons in a
// group box, a label, an edit box and thirteen buttons), run modally.
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

struct Place {
    int x;
    int y;
    int width;
    int height;
};

// The quiz window's pixel layout.
constexpr std::array<Place, 13> kButtons = {{
    {28, 36, 20, 20},
    {100, 36, 20, 20},
    {178, 36, 20, 20},
    {252, 36, 20, 20},
    {326, 36, 20, 20},
    {402, 36, 20, 20},
    {476, 36, 20, 20},
    {548, 36, 20, 20},
    {162, 300, 168, 32},
    {476, 371, 71, 31},
    {488, 268, 73, 72},
    {0, 338, 720, 6},
    {4, 56, 505, 84},
}};

void AddControls(QDialog& dialog) {
    auto* group = new QGroupBox(QStringLiteral("[ Please Select a Language ]"), &dialog);
    group->setGeometry(6, 139, 576, 73);
    const char* names[] = {"English",  "Deutsch", "Español", "Français",
                           "Italiano", "Svenska", "Dutch",   "Português"};
    for (int index = 0; index < 8; ++index) {
        auto* radio = new QRadioButton(QString::fromUtf8(names[index]), &dialog);
        radio->setGeometry(86 + (index % 4) * 104, 161 + (index / 4) * 24, 90, 19);
    }
    auto* label = new QLabel(QStringLiteral("What is the number?"), &dialog);
    label->setGeometry(12, 270, 144, 21);
    auto* edit = new QLineEdit(&dialog);
    edit->setGeometry(162, 270, 202, 23);
    edit->setMaxLength(20);
    for (const Place& place : kButtons) {
        auto* button = new QPushButton(&dialog);
        button->setGeometry(place.x, place.y, place.width, place.height);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Tavro 2.0 "));
    dialog.setFixedSize(590, 435);
    AddControls(dialog);
    return dialog.exec();
}
