#pragma once
// The season chart (seasonchart.h) on screen: it fills the room the window
// gives it, in the window's font and palette, and tells a screen reader each
// season's width.

#include "printing/seasonchart.h"

#include <QWidget>

class SeasonChartView : public QWidget {
    Q_OBJECT
public:
    explicit SeasonChartView(QWidget *parent = nullptr);

    void setChart(const SeasonChart &chart);
    const SeasonChart &chart() const { return chart_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SeasonChart chart_;
};
