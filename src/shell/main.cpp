// Esintar: a windmill rotor design program for teaching.

#include "shell/form1.h"
#include "shell/form2.h"

#include <QApplication>

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  esintar::TForm1 form1;
  esintar::TForm2 form2;
  form1.SetAboutDialog(&form2);
  form1.show();
  return application.exec();
}
