#pragma once

namespace Pravix {

/// One property of a style sheet.
template <class V>
struct StyleValue {
    V value{};
    bool overridden = false;
};

/// Properties that either carry their own value or fall through to a master sheet. `Properties` is a struct of
/// `StyleValue`s, and a pointer to one of its members names a property.
template <class Sheet, class Properties>
class StyleSheet : public Object {
public:
    template <class V>
    using Property = StyleValue<V> Properties::*;

    explicit StyleSheet(std::string guid) : m_guid(std::move(guid)) {}

    const std::string& Guid() const { return m_guid; }
    int LocalVersion() const { return m_version; }

    /// Moves whenever this sheet, or one up its chain of masters, has changed.
    int Version() {
        if (m_master) {
            const int masterVersion = m_master->Version();
            if (std::exchange(m_masterVersion, masterVersion) != masterVersion) ++m_version;
        }
        return m_version;
    }

    Sheet* GetMaster() const { return m_master.Get(); }

    /// Refuses a master that has this sheet up its own chain.
    bool SetMaster(Sheet* master) {
        for (const StyleSheet* above = master; above; above = above->GetMaster()) {
            if (above == this) return false;
        }
        m_master = master;
        m_masterVersion = master ? master->Version() : 0;
        ++m_version;
        return true;
    }

    /// The value of the nearest sheet that overrides the property, or else of the last of the chain.
    template <class V>
    const V& Get(Property<V> property) const {
        const StyleSheet* sheet = this;
        while (sheet->UseMaster(property)) sheet = sheet->GetMaster();
        return (sheet->m_properties.*property).value;
    }

    /// Overrides the property, even with the value that it inherits. False when it had that override already.
    template <class V>
    bool Set(Property<V> property, const std::type_identity_t<V>& value) {
        StyleValue<V>& target = m_properties.*property;
        if (target.overridden && target.value == value) return false;
        target.value = value;
        target.overridden = true;
        ++m_version;
        return true;
    }

    template <class V>
    bool Overrides(Property<V> property) const {
        return (m_properties.*property).overridden;
    }

    /// The local value is kept, so switching an override back on revives it.
    template <class V>
    void SetOverride(Property<V> property, bool overridden) {
        if (std::exchange((m_properties.*property).overridden, overridden) != overridden) ++m_version;
    }

    template <class V>
    bool UseMaster(Property<V> property) const {
        return m_master && !Overrides(property);
    }

protected:
    /// Puts the properties back to their initial values, overridden or not.
    template <class... V>
    void ResetValues(Property<V>... properties) {
        const Properties initial;
        (((m_properties.*properties).value = (initial.*properties).value), ...);
        ++m_version;
    }

private:
    std::string m_guid;
    Ptr<Sheet> m_master;
    int m_masterVersion = 0;
    int m_version = 0;
    Properties m_properties;
};

}  // namespace Pravix
