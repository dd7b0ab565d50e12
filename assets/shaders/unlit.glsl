// Flat colour. _Fog is how much of the scene's fog it takes; _Flash whitens it.
VARYING vec4 tint;

#ifdef VERTEX
uniform vec4 _Color;
uniform float _Fog;
uniform float _Flash;

void main() {
  gl_Position = ToClip(position);
  vec4 surface = MeshColor() * Premultiplied(_Color);
  surface = mix(surface, Fogged(surface, gl_Position.w), _Fog);
  tint = mix(surface, surface.aaaa, _Flash);
}
#else
void main() { fragment = tint; }
#endif
