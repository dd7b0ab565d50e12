// Sprites and images.
VARYING vec4 tint;
VARYING vec2 at;

#ifdef VERTEX
void main() { PaintPicture(tint, at); }
#else
uniform sampler2D picture;

void main() { fragment = SampleSharp(picture, at) * tint; }
#endif
