#pragma once
// Every field of the project settings table that the document reads or
// writes: its name, type and built-in default, and the family of accessors
// that reaches it. The getters take their defaults from here, the schema of
// the reference database carries the same fields and defaults, and the tests
// walk this list, so the three cannot drift apart.
#include <vector>

#include "platform/afx.h"
#include "platform/dao.h"

enum class PropertyType {
    YesNo,    // the engine's boolean; read as 1 or 0
    Integer,  // 16-bit
    Long,
    Colour,   // a Long holding a COLORREF
    Single,
    Text,     // at most 255 characters
    Memo,
    Date,
};

enum class PropertyFamily {
    KeyedText,    // GetStringProperty / SetStringProperty
    KeyedFlag,    // GetFlagProperty / SetFlagProperty / LoadFlagProperties
    KeyedNumber,  // GetIntProperty / SetIntProperty
    KeyedColour,  // GetColorProperty / SetColorProperty
    Fonts,        // fonts, sizes, row heights, colours, script conversion
    SourceText,   // source-text choice, source databases, picture, title name
    Setup,        // setup strings and small settings
    References,   // stored references (slot lists)
    PassageLists,
    Stamps,       // the rule-version stamp and the archive date
};

struct PropertyField {
    const char16_t* name;
    PropertyType type;
    PropertyFamily family;
    // What a getter gives when the field is missing, Null or of another type.
    // Null where the setting has no single default (the edition decides, or
    // the field is only written).
    COleVariant defaultValue;
};

class CPropertyCatalogue {
public:
    static const std::vector<PropertyField>& Fields();
    // The entry of a field, or nullptr.
    static const PropertyField* Find(const CString& name);
    // The engine's field type of a setting type (dbBoolean, dbInteger, ...).
    static short DaoType(PropertyType type);
    // Whether a stored value is of the field's own type.
    static bool HasType(const COleVariant& value, PropertyType type);
    // A value in the field's own type, converted as the setters store it:
    // Yes/No False for 0 and True for anything else, Integer the low 16 bits.
    static COleVariant ToStored(long value, PropertyType type);
};
