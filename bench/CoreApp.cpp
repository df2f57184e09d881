// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the command line's measurement: the barest Qt Core program, which makes its
// application, prints one line and ends.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::puts("sorvelia");
    return 0;
}
