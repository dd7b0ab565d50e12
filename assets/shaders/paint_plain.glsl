// Vertex colours alone: veils, nets, trails, lines.
VARYING vec4 tint;

#ifdef VERTEX
void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  tint = Premultiplied(color);
}
#else
void main() { fragment = tint; }
#endif
