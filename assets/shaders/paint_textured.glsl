// Sprites and images.
VARYING vec4 tint;
VARYING vec2 at;

#ifdef VERTEX
void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  tint = Premultiplied(color);
  at = uv;
}
#else
uniform sampler2D picture;

void main() { fragment = SampleSharp(picture, at) * tint; }
#endif
