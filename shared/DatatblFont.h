#pragma once
// A font object as the grid takes it for its cells, columns and rows: face,
// size in points, normal weight, default character set. Whoever creates one
// owns it.
#include "platform/grid/DataGrid.h"

class CDatatblFont {
public:
    CDatatblFont() = default;
    CDatatblFont(const CString& face, float pointSize)
    {
        // the font service kept at most 99 characters of a face name
        m_font.face = face.Left(99);
        m_font.pointSize = pointSize;
    }
    const GridFont& Font() const { return m_font; }
    const CString& GetName() const { return m_font.face; }
    float GetSize() const { return m_font.pointSize; }

private:
    GridFont m_font;
};
