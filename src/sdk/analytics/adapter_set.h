#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace CorvunaSDK {

/// The adapters that get one kind of report: each once, in the order in which their providers started.
template <class TAdapter>
class AdapterSet {
public:
    /// False for null and for an adapter that is in the set already.
    bool Add(std::shared_ptr<TAdapter> adapter) {
        if (!adapter || std::ranges::find(_adapters, adapter) != _adapters.end()) return false;
        _adapters.push_back(std::move(adapter));
        return true;
    }

    /// Calls the method `report` on every adapter.
    template <class TReport, class... TArgs>
    void Send(TReport report, const TArgs&... args) const {
        for (const auto& adapter : _adapters) std::invoke(report, *adapter, args...);
    }

    bool IsEmpty() const { return _adapters.empty(); }
    void Clear() { _adapters.clear(); }

private:
    std::vector<std::shared_ptr<TAdapter>> _adapters;
};

} // namespace CorvunaSDK
