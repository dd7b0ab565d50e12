// A kept picture. It was drawn in air of the colour _Haze, and is tinted by _Fog times as much as the fog has
// strayed from that since. _Flash brightens it.
VARYING vec2 at;

#ifdef VERTEX
void main() {
  gl_Position = ToClip(position);
  at = uv;
}
#else
uniform sampler2D picture;
uniform vec4 fogColor;
uniform vec4 _Haze;
uniform float _Fog;
uniform float _Flash;

void main() {
  vec3 seen = texture(picture, at).rgb + (fogColor.rgb - _Haze.rgb) * _Fog;
  fragment = vec4(seen + _Flash * 0.2, 1.0);
}
#endif
