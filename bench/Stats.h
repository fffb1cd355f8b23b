#pragma once

#include <QList>
#include <algorithm>
#include <numeric>

namespace talvimo::bench {

// A handful of measurements and their summary figures.
class Samples
{
public:
    void add(double value) { m_values.append(value); }
    bool empty() const { return m_values.isEmpty(); }
    std::size_t size() const { return std::size_t(m_values.size()); }

    double sum() const { return std::accumulate(m_values.begin(), m_values.end(), 0.0); }
    double mean() const { return empty() ? 0.0 : sum() / double(m_values.size()); }
    double min() const
    {
        return empty() ? 0.0 : *std::min_element(m_values.begin(), m_values.end());
    }
    double max() const
    {
        return empty() ? 0.0 : *std::max_element(m_values.begin(), m_values.end());
    }
    // The middle value; of an even count, the mean of the two middle ones.
    double median() const
    {
        if (empty())
            return 0.0;
        QList<double> sorted = m_values;
        std::sort(sorted.begin(), sorted.end());
        const qsizetype n = sorted.size();
        return n % 2 ? sorted.at(n / 2) : (sorted.at(n / 2 - 1) + sorted.at(n / 2)) / 2;
    }

private:
    QList<double> m_values;
};

// The element whose key is the median (the lower middle one of an even count).
template<typename T, typename Key> const T &medianBy(const QList<T> &items, Key key)
{
    QList<qsizetype> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](qsizetype a, qsizetype b) { return key(items.at(a)) < key(items.at(b)); });
    return items.at(order.at((order.size() - 1) / 2));
}

} // namespace talvimo::bench
