// The back faces of a mesh, pushed outwards, in one colour.
#ifdef VERTEX
uniform float _OutlineWidth;

void main() { gl_Position = ToClip(position + push * _OutlineWidth); }
#else
uniform vec4 _OutlineColor;

void main() { fragment = Premultiplied(_OutlineColor); }
#endif
