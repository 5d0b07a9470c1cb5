// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The primary screen: its size and its density, which decide where the window goes and a few
// pixel adjustments of the layout.

#include <QRect>

class ISchermo {
public:
    virtual ~ISchermo();
    virtual QRect Area() const = 0;
    virtual int Punti_per_pollice() const = 0;
};

class TSchermoQt final : public ISchermo {
public:
    QRect Area() const override;
    int Punti_per_pollice() const override;
};
